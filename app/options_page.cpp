// The Options page's controls and their events.
#include "options_page.h"

#include "caption_fit.h"
#include "platform/desktop/wallpaper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <exception>

namespace {

// The heading strip is as wide as the box's designed width of 561, which FitCaptions may grow.
constexpr int kListHeight = 21;
constexpr int kHeadingWidth = 561;
constexpr int kHeadingHeight = 14;

QLabel* NewLabel(QWidget* box, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, box);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

// All three buttons sit in one row at y 280, below the 265-high box; `x` sets only their
// horizontal place.
QPushButton* NewButton(QWidget* page, const char* name, const QString& text, int x) {
    auto* button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 280, 73, 25);
    return button;
}

// What "Lock screen too" does on the running desktop.
QString LockScreenHint() {
    // The same test also enables or disables the check box in BuildMonitors.
    if (platform::DesktopHasLockScreenSetting()) {
        return QCoreApplication::translate(
            "TOptionsPage", "The lock screen shows the primary monitor's exposition too.");
    }
    return QCoreApplication::translate(
        "TOptionsPage",
        "This desktop's lock screen has no picture of its own to set: GNOME and Cinnamon show "
        "the desktop background there, others none.");
}

}  // namespace

TOptionsPage::TOptionsPage(QWidget* page, TOptions& options, Hooks hooks)
    : QObject(page), options_(options), hooks_(std::move(hooks)) {
    // Build must come first, since OptionsToControls reads and sets the controls it creates.
    Build(page);
    OptionsToControls();
}

void TOptionsPage::Build(QWidget* page) {
    // Every option control lives in this box; the buttons belong to the page, outside it.
    auto* box = new QWidget(page);
    box->setObjectName(QStringLiteral("OSB"));
    box->setGeometry(8, 8, 561, 265);
    BuildAutoChange(box);
    BuildPicture(box);
    BuildColor(box);
    BuildMonitors(box);
    OMB = NewButton(page, "OMB", tr("&More >"), 8);
    OAB = NewButton(page, "OAB", tr("&Apply"), 416);
    OCB = NewButton(page, "OCB", tr("&Cancel"), 496);
    // FitCaptions runs only after all four sections exist, since it lays out controls from each of
    // them and finds some labels by object name.
    FitCaptions(box);
    box_ = box;
    // The box is stored before the filter is installed, because eventFilter tells the box's font
    // changes apart by comparing with box_.
    box->installEventFilter(this);
    connect(OMB, &QPushButton::clicked, this, &TOptionsPage::OMBClick);
    connect(OAB, &QPushButton::clicked, this, &TOptionsPage::OABClick);
    connect(OCB, &QPushButton::clicked, this, &TOptionsPage::OCBClick);
    // With edits pending, Escape is Cancel and Enter is Apply.
    const auto key = [this, page](const QKeySequence& sequence, QPushButton* button) {
        auto* shortcut = new QShortcut(sequence, page);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [button] {
            if (button->isVisible()) {
                button->click();
            }
        });
    };
    key(QKeySequence(Qt::Key_Escape), OCB);
    // Return and keypad Enter are separate keys, so each one gets its own shortcut.
    key(QKeySequence(Qt::Key_Return), OAB);
    key(QKeySequence(Qt::Key_Enter), OAB);
}

void TOptionsPage::BuildAutoChange(QWidget* box) {
    // The two leading spaces indent the text inside the heading's grey strip; the other headings
    // do the same.
    NewHeading(box, "ACL", QStringLiteral("  ") + tr("Enable the Tintwall\u2122 technology"), 0);
    ACC = NewCheck(box, "ACC", tr("Automatically change my desktop every"), QRect(0, 25, 209, 17));
    QStringList hours;
    // The hours are written in the user's locale, one item for each entry, so a list index is also
    // a position in kIntervalHours.
    for (const int value : kIntervalHours) {
        hours << QLocale().toString(value);
    }
    ACH = NewList(box, "ACH", 215, 23, 49, hours);
    // The zero width is replaced when FitCaptions flows the row.
    QLabel* hourWith = NewLabel(box, "ACIL", tr("hour with"), QRect(270, 27, 0, 13));
    ACI =
        NewList(box, "ACI", 322, 23, 89, {tr("no icon"), tr("a small icon"), tr("a small clock")});
    QLabel* area = NewLabel(box, "ACIL2", tr("in the notification area"), QRect(418, 27, 0, 13));
    // The row's order is the left-to-right order FitCaptions flows it in, with one gap between
    // each pair of the five members.
    autoChangeRow_ = {ACC, ACH, hourWith, ACI, area};
}

void TOptionsPage::BuildPicture(QWidget* box) {
    NewHeading(box, "PCL", QStringLiteral("  ") + tr("Set up the picture size and orientation"),
               54);
    NewLabel(box, "PCOL", tr("Orientation"), QRect(0, 74, 97, 13));
    NewLabel(box, "PCSL", tr("Size"), QRect(104, 74, 97, 13));
    PCO = NewList(box, "PCO", 0, 94, 97, {tr("Centered"), tr("Bottom-right"), tr("Both")});
    PCS = NewList(box, "PCS", 104, 94, 97, {tr("Smaller"), tr("Optimal"), tr("Larger")});
}

void TOptionsPage::BuildColor(QWidget* box) {
    // colorSection_ collects what the simple view hides: this heading and these labels first, then
    // the checks and lists below, then the Monitors controls.
    colorSection_ = {
        NewHeading(
            box, "CCL",
            QStringLiteral("  ") + tr("Set up the core components of color that directly affect "
                                      "your sense and mind"),
            126),
        NewLabel(box, "CCIL", tr("Influence"), QRect(0, 146, 97, 13)),
        NewLabel(box, "CCLL", tr("Lightness"), QRect(104, 146, 97, 13)),
        NewLabel(box, "CCSL", tr("Saturation"), QRect(208, 146, 97, 13)),
    };
    CCIE = NewCheck(box, "CCIE", tr("Energetic"), QRect(0, 166, 97, 17));
    CCIN = NewCheck(box, "CCIN", tr("Neutral"), QRect(0, 188, 97, 17));
    CCIR = NewCheck(box, "CCIR", tr("Relaxing"), QRect(0, 210, 97, 17));
    CCLC = NewList(box, "CCLC", 104, 166, 97, {tr("Darker"), tr("Optimal"), tr("Brighter")});
    CCSC = NewList(box, "CCSC", 208, 166, 97,
                   {tr("Softer"), tr("Optimal"), tr("Deeper"), tr("Fluctuate")});
    colorSection_ << CCIE << CCIN << CCIR << CCLC << CCSC;
}

void TOptionsPage::BuildMonitors(QWidget* box) {
    colorSection_ << NewLabel(box, "MCML", tr("Monitors"), QRect(312, 146, 161, 13));
    MCM = NewList(box, "MCM", 312, 166, 161,
                  {tr("Primary only"), tr("Each its own picture"), tr("All the same picture")});
    MCLS = NewCheck(box, "MCLS", tr("Lock screen too"), QRect(312, 188, 161, 17));
    MCLS->setToolTip(LockScreenHint());
    // Without the setting the box stays disabled, but the form still reads and writes its checked
    // state.
    MCLS->setEnabled(platform::DesktopHasLockScreenSetting());
    colorSection_ << MCM << MCLS;
}

// Each control as wide as its caption needs at the font in use, in the designed order and gaps;
// the box, its headings and the buttons at its right edge follow a row that grew.
void TOptionsPage::FitCaptions(QWidget* box) {
    constexpr int kRowGap = 6;
    constexpr int kColumnGap = 7;
    // Four gaps separate the row's five controls; the last gap, before the notification-area
    // label, is one pixel wider.
    const int rowRight = FlowRow(autoChangeRow_, {kRowGap, kRowGap, kRowGap, kRowGap + 1});
    const auto named = [box](const char* name) {
        return box->findChild<QWidget*>(QString::fromLatin1(name));
    };
    // Each inner list is one column, read top to bottom, and the columns run left to right
    // kColumnGap apart, so picture and color controls share columns.
    const int columnsRight = FlowColumns({{named("PCOL"), PCO, named("CCIL"), CCIE, CCIN, CCIR},
                                          {named("PCSL"), PCS, named("CCLL"), CCLC},
                                          {named("CCSL"), CCSC},
                                          {named("MCML"), MCM, MCLS}},
                                         kColumnGap);
    // The box only grows. If the box is 561 wide and the row ends at 600, the width becomes 600,
    // `grown` is 39, and Apply and Cancel move 39 to the right.
    const int width = std::max({box->width(), rowRight, columnsRight});
    // Only headings fill their background (see NewHeading), so this finds them. Each one stretches
    // to the box's width or to its own text, whichever is wider.
    for (QLabel* heading : box->findChildren<QLabel*>()) {
        if (heading->autoFillBackground()) {
            heading->resize(std::max(width, NeededWidth(heading)), heading->height());
        }
    }
    const int grown = width - box->width();
    box->resize(width, box->height());
    // Only Apply and Cancel follow the right edge; More stays at the left.
    for (QPushButton* button : {OAB, OCB}) {
        button->move(button->x() + grown, button->y());
    }
    // Each button widens to fit its caption at the current font, but it never shrinks below its
    // designed 73.
    for (QPushButton* button : {OMB, OAB, OCB}) {
        button->resize(std::max(button->width(), NeededWidth(button)), button->height());
    }
}

bool TOptionsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::FontChange) {
        FitCaptions(box_);
    }
    return QObject::eventFilter(watched, event);
}

QComboBox* TOptionsPage::NewList(QWidget* box, const char* name, int x, int y, int width,
                                 const QStringList& items) {
    auto* list = new QComboBox(box);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setGeometry(x, y, width, kListHeight);
    // A narrow inner margin, so that the longest item fits the designed width.
    list->setStyleSheet(QStringLiteral("QComboBox { padding-left: 2px; }"));
    // Only the user's choices count as edits; the program sets lists without this signal.
    connect(list, &QComboBox::activated, this, [this] { OptionsChange(true); });
    return list;
}

QCheckBox* TOptionsPage::NewCheck(QWidget* box, const char* name, const QString& text,
                                  QRect place) {
    auto* check = new QCheckBox(text, box);
    check->setObjectName(QString::fromLatin1(name));
    check->setGeometry(place);
    // clicked is not emitted by setChecked, so ShowForm and the Neutral check in OptionsChange do
    // not count as edits.
    connect(check, &QCheckBox::clicked, this, [this] { OptionsChange(true); });
    return check;
}

QLabel* TOptionsPage::NewHeading(QWidget* box, const char* name, const QString& text, int y) {
    QLabel* heading = NewLabel(box, name, text, QRect(0, y, kHeadingWidth, kHeadingHeight));
    // A filled background is what FitCaptions uses to tell headings from other labels.
    heading->setAutoFillBackground(true);
    QPalette colours = heading->palette();
    colours.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    colours.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(colours);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

// The controls are read as they are, before KeepOneInfluence, so three unchecked influence boxes
// read as three false values.
TOptionsForm TOptionsPage::Form() const {
    TOptionsForm form;
    form.autoChange = ACC->isChecked();
    form.interval = ACH->currentIndex();
    form.icon = ACI->currentIndex();
    form.orientation = PCO->currentIndex();
    form.size = PCS->currentIndex();
    form.energetic = CCIE->isChecked();
    form.neutral = CCIN->isChecked();
    form.relaxing = CCIR->isChecked();
    form.lightness = CCLC->currentIndex();
    form.saturation = CCSC->currentIndex();
    form.monitors = MCM->currentIndex();
    form.lockScreen = MCLS->isChecked();
    return form;
}

// setCurrentIndex(-1) clears a list, so a stored value out of range shows an empty list.
void TOptionsPage::ShowForm(const TOptionsForm& form) {
    PCO->setCurrentIndex(form.orientation);
    PCS->setCurrentIndex(form.size);
    CCLC->setCurrentIndex(form.lightness);
    CCSC->setCurrentIndex(form.saturation);
    CCIE->setChecked(form.energetic);
    CCIN->setChecked(form.neutral);
    CCIR->setChecked(form.relaxing);
    ACC->setChecked(form.autoChange);
    ACH->setCurrentIndex(form.interval);
    ACI->setCurrentIndex(form.icon);
    MCM->setCurrentIndex(form.monitors);
    MCLS->setChecked(form.lockScreen);
}

// This drops pending edits: the controls show the stored options again, the view is updated
// without counting as an edit, and Apply and Cancel are hidden.
void TOptionsPage::OptionsToControls() {
    ShowForm(FormFromOptions(options_));
    OptionsChange(false);
    ShowApplyCancel(false);
}

void TOptionsPage::ControlsToOptions() {
    // The values reach only the options in memory; OABClick does the saving, after the applied
    // hook has run.
    FormToOptions(Form(), options_);
    hooks_.applied();
    ShowApplyCancel(false);
}

void TOptionsPage::OptionsChange(bool byUser) {
    // If the user unchecks the last influence box, Form reads all three as false, KeepOneInfluence
    // sets Neutral, and CCIN is checked again at once.
    TOptionsForm form = Form();
    KeepOneInfluence(form);
    CCIN->setChecked(form.neutral);
    // The interval and icon lists can be used only while automatic change is checked.
    ACH->setEnabled(ACC->isChecked());
    ACI->setEnabled(ACC->isChecked());
    // The full-view controls show or hide by full_, which only OMBClick toggles.
    for (QWidget* control : colorSection_) {
        control->setVisible(full_);
    }
    OMB->setText(full_ ? tr("< &Simple") : tr("&More >"));
    // The button grows for the longer of its two captions and never shrinks back.
    OMB->resize(std::max(OMB->width(), NeededWidth(OMB)), OMB->height());
    // Only a user edit shows Apply and Cancel; an update made by the program leaves them as they
    // were.
    if (byUser) {
        ShowApplyCancel(true);
    }
}

void TOptionsPage::ShowApplyCancel(bool visible) {
    OAB->setVisible(visible);
    OCB->setVisible(visible);
}

void TOptionsPage::OMBClick() {
    // Switching the view is not an edit, so Apply and Cancel stay as they were.
    full_ = !full_;
    OptionsChange(false);
}

void TOptionsPage::OABClick() {
    // The values are applied and the hook runs before the save. If the save fails, it is reported,
    // but the values stay applied, and the page is left either way.
    ControlsToOptions();
    try {
        options_.Save();
    } catch (const std::exception& error) {
        hooks_.showError(error.what());
    }
    hooks_.leave();
}

void TOptionsPage::OCBClick() {
    // Cancel loads the stored options back into the controls, which throws away the edits, then
    // leaves the page.
    OptionsToControls();
    hooks_.leave();
}
