// For the benchmarks: with TINTWALL_TIMING set in the environment, the moment the window is
// first painted goes to standard error as "first paint: SECONDS" (since the epoch, to the
// microsecond), to be set against the moment the program was started.
#pragma once

class QWidget;

void ReportFirstPaintWhenAsked(QWidget& window);
