// XFCE: the desktop keeps one last-image property per monitor and workspace in its settings
// channel; every one found is pointed at the file.
#include "platform/desktop/backends.h"
#include "platform/desktop/path_spelling.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

#include <QtCore/QVariantMap>

namespace platform::desktop {
namespace {

constexpr const char* kSettingsService = "org.xfce.Xfconf";
constexpr const char* kSettingsPath = "/org/xfce/Xfconf";
constexpr const char* kSettingsInterface = "org.xfce.Xfconf";
constexpr const char* kDesktopChannel = "xfce4-desktop";
constexpr const char* kBackdropBase = "/backdrop";
constexpr const char* kImageSuffix = "/last-image";
constexpr int kCallTimeoutMs = 10000;

QDBusMessage SettingsCall(const char* method) {
    return QDBusMessage::createMethodCall(kSettingsService, kSettingsPath, kSettingsInterface,
                                          method);
}

std::string ErrorText(const QDBusMessage& reply) {
    if (reply.errorName() == "org.freedesktop.DBus.Error.ServiceUnknown") {
        return "the XFCE settings service (xfconfd) is not running on the session bus";
    }
    return "the XFCE settings service failed: " + reply.errorMessage().toStdString();
}

// Every property below /backdrop with its value; an error reply when the service is missing.
QDBusMessage ReadBackdrop(QDBusConnection& bus, QVariantMap& properties) {
    QDBusMessage call = SettingsCall("GetAllProperties");
    call << QString(kDesktopChannel) << QString(kBackdropBase);
    QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        qvariant_cast<QDBusArgument>(reply.arguments().constFirst()) >> properties;
    }
    return reply;
}

QDBusMessage WriteString(QDBusConnection& bus, const QString& property, const std::string& value) {
    QDBusMessage call = SettingsCall("SetProperty");
    call << QString(kDesktopChannel) << property
         << QVariant::fromValue(QDBusVariant(QString::fromStdString(value)));
    return bus.call(call, QDBus::Block, kCallTimeoutMs);
}

}  // namespace

BackendOutcome SetXfceWallpaper(const std::string& path, QDBusConnection bus) {
    if (!bus.isConnected()) {
        return Failed("there is no session bus to reach the XFCE settings service");
    }
    QVariantMap properties;
    if (const QDBusMessage reply = ReadBackdrop(bus, properties);
        reply.type() == QDBusMessage::ErrorMessage) {
        return Failed(ErrorText(reply));
    }
    int written = 0;
    for (auto property = properties.cbegin(); property != properties.cend(); ++property) {
        if (!property.key().endsWith(kImageSuffix)) {
            continue;
        }
        // The desktop reloads only when the value changes.
        const std::string current = property.value().toString().toStdString();
        const QDBusMessage reply =
            WriteString(bus, property.key(), SpellingOtherThan(path, current));
        if (reply.type() == QDBusMessage::ErrorMessage) {
            return Failed(ErrorText(reply));
        }
        ++written;
    }
    if (written == 0) {
        return Failed("the XFCE desktop has no last-image setting to change");
    }
    return Applied();
}

}  // namespace platform::desktop
