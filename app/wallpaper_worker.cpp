// The desktop backends wait for D-Bus answers and programs; they wait on a thread of their own.
#include "wallpaper_worker.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <thread>

platform::WallpaperResult SetWithoutBlocking(
    const std::function<platform::WallpaperResult()>& set) {
    platform::WallpaperResult result;
    std::exception_ptr error;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            result = set();
        } catch (...) {
            error = std::current_exception();
        }
        // Queued, so that a worker finishing before the loop starts still ends it.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (error) {
        std::rethrow_exception(error);
    }
    return result;
}
