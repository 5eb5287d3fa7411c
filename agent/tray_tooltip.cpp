// The tooltip's text from the options and the clock.
#include "agent/tray_tooltip.h"

#include "agent/agent_schedule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// Stored days since 1899-12-30 as a local date and time, to the minute.
QDateTime FromDays(double days) {
    // Splits the day count into whole days and a fraction, then rounds the fraction to minutes.
    // For example, 45000.75 gives 45000 days after the epoch plus lround(0.75 × 1440) = 1080
    // minutes, which is 18:00. A fraction that rounds to 1440 carries into the next day through
    // addSecs.
    const double whole = std::floor(days);
    const auto minutes = static_cast<int>(std::lround((days - whole) * 1440.0));
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime(0, 0)).addSecs(60LL * minutes);
}

QString NextChangeText(const TrayToolTipState& state) {
    // For example, a last change at 45000.5 (noon) with 6 effective hours gives 45000.75, which is
    // 18:00 the same day. With lastChange 0 (never), next falls in the first days of 1900 and is
    // at or before any present-day now, so the text says the change is due.
    const double next = state.lastChange + EffectiveIntervalHours(state.intervalHours) / 24.0;
    // A non-finite sum, a time already reached, or an interval IntervalPassed counts as over all
    // show as due instead of as a time in the past.
    if (!std::isfinite(next) || next <= state.now ||
        IntervalPassed(state.lastChange, next - state.lastChange, state.now)) {
        return QCoreApplication::translate("TrayToolTip", "within a minute");
    }
    const QDateTime when = FromDays(next);
    const QDate today = FromDays(state.now).date();
    const QString time = QLocale().toString(when.time(), QLocale::ShortFormat);
    // Only the date parts are compared, so the choice among "today", "tomorrow" and a full date
    // does not depend on the time of day.
    if (when.date() == today) {
        return QCoreApplication::translate("TrayToolTip", "today at %1").arg(time);
    }
    if (when.date() == today.addDays(1)) {
        return QCoreApplication::translate("TrayToolTip", "tomorrow at %1").arg(time);
    }
    return QCoreApplication::translate("TrayToolTip", "%1 at %2")
        .arg(QLocale().toString(when.date(), QLocale::ShortFormat), time);
}

}  // namespace

// The title always comes first, and each optional line is joined with a newline, so a tooltip with
// neither option is the title alone.
QString TrayToolTip(const TrayToolTipState& state) {
    QString text = QString::fromStdString(state.title);
    if (!state.picture.empty()) {
        text += QStringLiteral("\n") + QCoreApplication::translate("TrayToolTip", "Picture: %1")
                                           .arg(QString::fromStdString(state.picture));
    }
    if (state.autoChange) {
        text += QStringLiteral("\n") + QCoreApplication::translate("TrayToolTip", "Next change: %1")
                                           .arg(NextChangeText(state));
    }
    return text;
}
