// Reading captions from Exif, IPTC and XMP with Exiv2.
#include "packmaker/picture_metadata.h"

#include <exiv2/exiv2.hpp>

#include <QString>
#include <QUtf8StringView>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <string>
#include <string_view>

namespace packmaker {
namespace {

// What cameras write as the image description when nobody described the picture.
constexpr std::array<std::string_view, 6> kCameraPlaceholders = {
    "OLYMPUS DIGITAL CAMERA", "SONY DSC", "DIGITAL CAMERA", "Exif_JPEG_PICTURE", "DCIM", "default"};

// Exiv2's XMP parser must be set up once before threads use it; its warnings are not ours to
// print.
void PrepareExiv2() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

std::string Trimmed(std::string text) {
    text = text.substr(0, text.find('\0'));
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    return std::string(first, text.end());
}

// IPTC and Exif texts are often Latin-1 in practice, whatever the standards say.
std::string AsUtf8(const std::string& text) {
    if (QUtf8StringView(text).isValidUtf8()) {
        return text;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

bool IsPlaceholder(const std::string& text) {
    return std::any_of(kCameraPlaceholders.begin(), kCameraPlaceholders.end(),
                       [&](std::string_view placeholder) {
                           return QString::fromStdString(text).compare(
                                      QString::fromUtf8(placeholder.data(), placeholder.size()),
                                      Qt::CaseInsensitive) == 0;
                       });
}

std::string XmpText(const Exiv2::XmpData& xmp, const char* key) {
    const auto found = xmp.findKey(Exiv2::XmpKey(key));
    if (found == xmp.end()) {
        return {};
    }
    const Exiv2::Value& value = found->value();
    if (value.typeId() == Exiv2::langAlt) {
        const auto& alternatives = static_cast<const Exiv2::LangAltValue&>(value);
        const auto standard = alternatives.value_.find("x-default");
        if (standard != alternatives.value_.end()) {
            return Trimmed(standard->second);
        }
        return alternatives.value_.empty() ? std::string()
                                           : Trimmed(alternatives.value_.begin()->second);
    }
    // An array (dc:creator is an ordered list): its items joined.
    std::string joined;
    for (long i = 0; i < value.count(); ++i) {
        const std::string item = Trimmed(value.toString(i));
        if (!item.empty()) {
            joined += (joined.empty() ? "" : ", ") + item;
        }
    }
    return joined;
}

// Every dataset of the key (By-line repeats for several artists), joined.
std::string IptcText(const Exiv2::IptcData& iptc, const char* key) {
    const Exiv2::IptcKey wanted(key);
    std::string joined;
    for (const Exiv2::Iptcdatum& datum : iptc) {
        if (datum.key() != wanted.key()) {
            continue;
        }
        const std::string item = Trimmed(AsUtf8(datum.toString()));
        if (!item.empty()) {
            joined += (joined.empty() ? "" : ", ") + item;
        }
    }
    return joined;
}

std::string ExifText(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end()) {
        return {};
    }
    const std::string text = Trimmed(AsUtf8(found->toString()));
    return IsPlaceholder(text) ? std::string() : text;
}

// The year a date starts with ("1889", "1889-05", "2003:07:15 10:00:00"); 0 when it has none.
std::int32_t YearOf(const std::string& date) {
    if (date.size() < 4 ||
        !std::all_of(date.begin(), date.begin() + 4, [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    if (date.size() > 4 && std::isdigit(static_cast<unsigned char>(date[4]))) {
        return 0;
    }
    return std::stoi(date.substr(0, 4));
}

std::string FirstOf(std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) {
        if (!text.empty()) {
            return text;
        }
    }
    return {};
}

}  // namespace

Caption ReadPictureMetadata(std::span<const std::uint8_t> data) {
    PrepareExiv2();
    Caption caption;
    try {
        auto image = Exiv2::ImageFactory::open(data.data(), static_cast<long>(data.size()));
        image->readMetadata();
        const Exiv2::XmpData& xmp = image->xmpData();
        const Exiv2::IptcData& iptc = image->iptcData();
        const Exiv2::ExifData& exif = image->exifData();
        caption.title =
            FirstOf({XmpText(xmp, "Xmp.dc.title"), IptcText(iptc, "Iptc.Application2.ObjectName"),
                     ExifText(exif, "Exif.Image.ImageDescription")});
        caption.author =
            FirstOf({XmpText(xmp, "Xmp.dc.creator"), IptcText(iptc, "Iptc.Application2.Byline"),
                     ExifText(exif, "Exif.Image.Artist")});
        caption.year = YearOf(ExifText(exif, "Exif.Photo.DateTimeOriginal"));
        if (caption.year == 0) {
            caption.year = YearOf(XmpText(xmp, "Xmp.photoshop.DateCreated"));
        }
    } catch (const std::exception&) {
        // A format the reader does not know, or metadata it cannot parse: the file name speaks.
        return {};
    }
    return caption;
}

}  // namespace packmaker
