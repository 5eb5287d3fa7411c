// A worker thread and a nested event loop that ends when the worker has.
#include "worker_run.h"

#include <QEventLoop>
#include <QObject>

#include <exception>
#include <thread>

void RunWhileEventsRun(const std::function<void(const ReportProgress&)>& work,
                       const ReportProgress& progress) {
    QEventLoop loop;
    // Calls queued to it are dropped with it, after the thread has ended.
    QObject receiver;
    std::exception_ptr raised;
    const ReportProgress report = [&receiver, &progress](int value) {
        QMetaObject::invokeMethod(
            &receiver, [&progress, value] { progress(value); }, Qt::QueuedConnection);
    };
    std::thread worker([&] {
        try {
            work(report);
        } catch (...) {
            raised = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &receiver, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (raised) {
        std::rethrow_exception(raised);
    }
}
