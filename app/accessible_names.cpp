// The accessible names and descriptions of the window's controls, by the controls' names.
#include "accessible_names.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// One entry per control, found by its object name; the context is the translation context the
// texts are looked up in.
struct Accessible {
    const char* control;
    const char* context;
    const char* name;  // empty: the caption names the control
    // Empty: the control gets no accessible description.
    const char* description;
};

// The names reuse the captions of the labels beside the lists, so they read the same.
constexpr Accessible kAccessible[] = {
    {"PC", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Pages"), ""},
    {"PV", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Installed packs"),
     QT_TRANSLATE_NOOP("TTWMF",
                       "Select a pack to preview its pictures; its context menu installs, makes "
                       "and removes packs, and Delete removes the selected one.")},
    {"PB", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Progress"), ""},
    {"PSB", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Status"), ""},
    {"PSB2", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Picture number"), ""},
    {"PictureBack", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Shows the pack's previous picture.")},
    {"PictureNext", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Shows the pack's next picture.")},
    {"FrontAction", "TTWMF", "",
     QT_TRANSLATE_NOOP("TTWMF", "Composes the shown picture and puts it on the desktop.")},
    {"MorePacks", "TTWMF", "",
     QT_TRANSLATE_NOOP("TTWMF", "Opens the art page, which tells where more packs come from.")},
    {"Tutorial", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Opens the help page in the browser.")},
    {"AboutSite", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Opens the pages in the browser.")},
    {"AboutEmail", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Writes a mail to the maker.")},
    {"ProductInfo", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "About Tintwall"), ""},
    {"LinkInfo", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "About the featured link"), ""},
    {"LinkImage", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Picture of the featured link"), ""},
    {"ACH", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Hours between changes"), ""},
    {"ACI", "TTWMF", QT_TRANSLATE_NOOP("TTWMF", "Icon in the notification area"), ""},
    {"PCO", "TOptionsPage", "Orientation", ""},
    {"PCS", "TOptionsPage", "Size", ""},
    {"CCLC", "TOptionsPage", "Lightness", ""},
    {"CCSC", "TOptionsPage", "Saturation", ""},
    {"MCM", "TOptionsPage", "Monitors", ""},
    {"CCIE", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Colour influence")},
    {"CCIN", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Colour influence")},
    {"CCIR", "TTWMF", "", QT_TRANSLATE_NOOP("TTWMF", "Colour influence")},
    {"OMB", "TTWMF", "",
     QT_TRANSLATE_NOOP("TTWMF", "Shows or hides the colour and monitor options.")},
    {"OAB", "TTWMF", "",
     QT_TRANSLATE_NOOP("TTWMF", "Stores the options and returns to the packs.")},
    {"OCB", "TTWMF", "",
     QT_TRANSLATE_NOOP("TTWMF", "Puts the stored options back and returns to the packs.")},
};

}  // namespace

// findChild searches the window's whole tree by object name. Controls made at runtime, such as
// ProductInfo, LinkInfo and LinkImage, are found only if they already exist when this runs; absent
// controls are skipped.
void NameControlsForScreenReaders(QWidget& window) {
    for (const Accessible& entry : kAccessible) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(entry.control));
        if (control == nullptr) {
            continue;
        }
        // An empty text is recognised by its first character. Texts are translated at call time,
        // so they follow the language loaded then.
        if (*entry.name != '\0') {
            control->setAccessibleName(QCoreApplication::translate(entry.context, entry.name));
        }
        // The "TOptionsPage" entries are looked up in that context; every other entry is looked up
        // in "TTWMF".
        if (*entry.description != '\0') {
            control->setAccessibleDescription(
                QCoreApplication::translate(entry.context, entry.description));
        }
    }
}
