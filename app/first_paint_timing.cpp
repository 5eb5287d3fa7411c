// For the benchmarks: the moment of the window's first paint.
#include "first_paint_timing.h"

#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Parented to the window, so it is destroyed with the window if no paint ever arrives.
class FirstPaintReporter : public QObject {
  public:
    explicit FirstPaintReporter(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto since = std::chrono::system_clock::now().time_since_epoch();
            const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(since);
            // The microsecond count is split into whole seconds and a six-digit fraction; 12345678
            // prints as "12.345678".
            std::fprintf(stderr, "first paint: %lld.%06lld\n",
                         static_cast<long long>(micro.count() / 1000000),
                         static_cast<long long>(micro.count() % 1000000));
            // Removing the filter and deleting the reporter later means only the first Paint is
            // reported. Returning false lets the paint itself go ahead.
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void ReportFirstPaintWhenAsked(QWidget& window) {
    // Only the variable's presence matters; any value, even an empty one, turns the report on.
    if (std::getenv("TINTWALL_TIMING") != nullptr) {
        new FirstPaintReporter(window);  // owned by the window until its first paint
    }
}
