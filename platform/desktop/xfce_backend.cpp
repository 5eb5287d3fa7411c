// XFCE: the desktop keeps one last-image property per monitor and workspace in its settings
// channel; every one found is pointed at the file.
#include "platform/desktop/backends.h"
#include "platform/desktop/path_spelling.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

#include <QtCore/QVariantMap>

#include <vector>

namespace platform::desktop {
namespace {

constexpr const char* kSettingsService = "org.xfce.Xfconf";
constexpr const char* kSettingsPath = "/org/xfce/Xfconf";
constexpr const char* kSettingsInterface = "org.xfce.Xfconf";
constexpr const char* kDesktopChannel = "xfce4-desktop";
constexpr const char* kBackdropBase = "/backdrop";
constexpr const char* kImageSuffix = "/last-image";
// Every blocking call below waits up to 10000 ms (10 s) for the settings service before Qt gives
// back an error reply.
constexpr int kCallTimeoutMs = 10000;

// Arguments are appended by each caller with <<, in the order the method expects.
QDBusMessage SettingsCall(const char* method) {
    return QDBusMessage::createMethodCall(kSettingsService, kSettingsPath, kSettingsInterface,
                                          method);
}

std::string ErrorText(const QDBusMessage& reply) {
    // ServiceUnknown means nothing owns the name on the bus, so a targeted text replaces the raw
    // D-Bus message. Any other error fills the service's own message into %1.
    if (reply.errorName() == "org.freedesktop.DBus.Error.ServiceUnknown") {
        return FilledText(QCoreApplication::translate(
            "Wallpaper", "the XFCE settings service (xfconfd) is not running on the session bus"));
    }
    return FilledText(
        QCoreApplication::translate("Wallpaper", "the XFCE settings service failed: %1"),
        reply.errorMessage().toStdString());
}

// Every property below /backdrop with its value; an error reply when the service is missing.
QDBusMessage ReadBackdrop(QDBusConnection& bus, QVariantMap& properties) {
    QDBusMessage call = SettingsCall("GetAllProperties");
    // The channel and the "/backdrop" base limit the answer to the desktop's backdrop properties.
    call << QString(kDesktopChannel) << QString(kBackdropBase);
    QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // An error reply or an empty argument list leaves `properties` empty. The reply itself is
    // returned so the caller can tell a failed call from a desktop without backdrop settings.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        // The first argument is the D-Bus map of property names to values, read into the
        // QVariantMap.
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

// The monitor a property belongs to: "HDMI-2" in ".../monitorHDMI-2/workspace0/last-image".
QString MonitorOfProperty(const QString& property) {
    static const QString marker = QStringLiteral("/monitor");
    // Finds the first "/monitor"; a property without it yields an empty name.
    const qsizetype start = property.indexOf(marker);
    if (start < 0) {
        return {};
    }
    const qsizetype from = start + marker.size();
    // When no '/' follows, the length is negative and mid takes the rest of the string. For
    // "…/monitorHDMI-2/workspace0/last-image", the name starts after "monitor" and ends before the
    // next '/', giving "HDMI-2".
    return property.mid(from, property.indexOf('/', from) - from);
}

// The picture of the property's monitor; the first picture for a monitor the list does not name.
const std::string& PictureFor(const QString& property,
                              const std::vector<MonitorPicture>& pictures) {
    const std::string monitor = MonitorOfProperty(property).toStdString();
    for (const MonitorPicture& picture : pictures) {
        // The non-empty test keeps a property with no monitor part from matching an unnamed
        // picture, so such a property takes the first picture instead.
        if (!picture.name.empty() && picture.name == monitor) {
            return picture.path;
        }
    }
    // This relies on `pictures` not being empty, which SetXfceWallpapers checks before any
    // property is read.
    return pictures.front().path;
}

}  // namespace

BackendOutcome SetXfceWallpaper(const std::string& path, QDBusConnection bus) {
    // One picture with an empty name matches no monitor, so every last-image property falls back
    // to it.
    return SetXfceWallpapers({MonitorPicture{"", 0, 0, path}}, bus);
}

BackendOutcome SetXfceWallpapers(const std::vector<MonitorPicture>& pictures, QDBusConnection bus) {
    // Checked first because PictureFor reads pictures.front().
    if (pictures.empty()) {
        return Failed(FilledText(
            QCoreApplication::translate("Wallpaper", "no picture was given for any monitor")));
    }
    if (!bus.isConnected()) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "there is no session bus to reach the XFCE settings service")));
    }
    QVariantMap properties;
    // Only an error reply stops here. A reply without arguments or without backdrop properties
    // goes on and ends in the no-setting failure below.
    if (const QDBusMessage reply = ReadBackdrop(bus, properties);
        reply.type() == QDBusMessage::ErrorMessage) {
        return Failed(ErrorText(reply));
    }
    int written = 0;
    // QVariantMap keeps its keys sorted, so properties are written in name order.
    for (auto property = properties.cbegin(); property != properties.cend(); ++property) {
        // Only keys ending in "/last-image" are image paths; the other backdrop settings are left
        // as they are.
        if (!property.key().endsWith(kImageSuffix)) {
            continue;
        }
        // The desktop reloads only when the value changes.
        const std::string current = property.value().toString().toStdString();
        const QDBusMessage reply = WriteString(
            bus, property.key(), SpellingOtherThan(PictureFor(property.key(), pictures), current));
        // The first failed write ends the loop; properties written before it keep their new
        // picture.
        if (reply.type() == QDBusMessage::ErrorMessage) {
            return Failed(ErrorText(reply));
        }
        ++written;
    }
    // No key ended in "/last-image", so nothing was changed.
    if (written == 0) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "the XFCE desktop has no last-image setting to change")));
    }
    return Applied();
}

}  // namespace platform::desktop
