// The About page's controls and their events.
#include "about_page.h"

#include "app/foundation/product.h"
#include "featured_links.h"
#include "platform/system/random.h"
#include "shell_helpers.h"
#include "ui_main_window.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The designed x of the featured links' right edge. FitLink aligns the links' right edges here,
// and Grow moves this edge right by the pages' growth.
constexpr int kLinkRight = 569;

// Only marked for extraction under the "TAboutPage" context; tr(kProductInfo) in FillProduct
// translates it when the page is built.
const char* const kProductInfo = QT_TRANSLATE_NOOP(
    "TAboutPage",
    "Tintwall dresses your desktop in art that changes with the day. Each picture comes from a "
    "pack and is set on a background whose colours are composed for it: energetic, neutral or "
    "relaxing, darker or brighter, softer or deeper. Let Tintwall change the desktop on its own "
    "every few hours, or step through the pictures yourself from the Packs page or from the "
    "icon in the notification area. The art page tells where more packs come from.");

// Without autoFillBackground the label would not paint its Window colour, and the grey bar would
// not show behind the white bold text.
void MakeHeading(QLabel* label, Qt::Alignment alignment = Qt::AlignLeft) {
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(alignment | Qt::AlignVCenter);
}

// Navy on the usual light page; on a dark (high-contrast) one navy would vanish, and the
// palette's own link colour is taken.
QColor LinkColour(const QPalette& colours) {
    // A window lightness below the middle of the 0–255 scale counts as a dark page.
    constexpr int kDarkBelow = 128;
    return colours.color(QPalette::Window).lightness() < kDarkBelow ? colours.color(QPalette::Link)
                                                                    : QColor(0x00, 0x00, 0x80);
}

void MakeLink(QLabel* label) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, LinkColour(colours));
    label->setPalette(colours);
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    label->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and opened with Enter or Space, like a button.
    label->setFocusPolicy(Qt::StrongFocus);
}

// A link with the focus is drawn highlighted, so that the keyboard's place shows.
void ShowFocus(QLabel* label, bool focused) {
    // When the focus leaves, filling is switched off again, so the page shows through and the link
    // is back in its own link colour.
    label->setAutoFillBackground(focused);
    label->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Window);
    label->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
}

// Only key presses count; a key release of Enter or Space is not an activation.
bool IsActivatingKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The page is the parent, so the page owns and deletes the label.
QLabel* NewLabel(QWidget* page, const char* name, QRect place) {
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

QPlainTextEdit* NewMemo(QWidget* page, const char* name, QRect place) {
    auto* memo = new QPlainTextEdit(page);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(place);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's colour shows through.
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    return memo;
}

// An unreadable resource gives an empty text, which reaches ParseFeaturedLinks like a file with no
// entries.
std::string FeaturedText() {
    QFile file(QStringLiteral(":/featured/featured_links.ini"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

}  // namespace

void OpenHelpPage() {
    OpenDocument(Product.Site + "help.html");
}

// The page widget ui.AS is the parent, so this object lives as long as the page. FillProduct runs
// before BuildFeatured.
TAboutPage::TAboutPage(Ui::TTWMF& ui) : QObject(ui.AS), ui_(ui) {
    FillProduct();
    BuildFeatured(ui.AS);
}

void TAboutPage::FillProduct() {
    MakeHeading(ui_.AboutProduct);
    MakeHeading(ui_.AboutCopyright);
    // The two leading spaces keep the text off the bar's left edge.
    ui_.AboutProduct->setText(QString::fromStdString("  " + Product.Title + " " + Product.Version));
    ui_.AboutCopyright->setText(QString::fromStdString("  " + Product.Notice));
    for (QLabel* link : {ui_.AboutSite, ui_.AboutEmail}) {
        MakeLink(link);
        link->installEventFilter(this);
    }
    ui_.AboutSite->setText(tr("Tintwall's pages, installed with it"));
    ui_.AboutSite->setToolTip(DocumentAddress(Product.Site).toString());
    ui_.AboutEmail->setText(QString::fromStdString(Product.SupportEmail));
    // A right of 0 keeps each link's designed left edge and only sets its width to the text.
    FitLink(ui_.AboutSite, 0);
    FitLink(ui_.AboutEmail, 0);
    auto* info = NewMemo(ui_.AS, "ProductInfo", QRect(8, 140, 225, 159));
    info->setPlainText(tr(kProductInfo));
    connect(ui_.Tutorial, &QPushButton::clicked, this, [] { OpenHelpPage(); });
}

void TAboutPage::BuildFeatured(QWidget* page) {
    LinkHeader = NewLabel(page, "LinkHeader", QRect(288, 8, 281, 14));
    MakeHeading(LinkHeader, Qt::AlignRight);
    LinkHeader->setText(tr("Featured Link!") + QStringLiteral("  "));
    LinkName = NewLabel(page, "LinkName", QRect(288, 32, 281, 14));
    MakeHeading(LinkName, Qt::AlignRight);
    // The link starts with zero width at the right edge; FitLink widens it leftwards once it has
    // text.
    LinkLink = NewLabel(page, "LinkLink", QRect(kLinkRight, 58, 0, 14));
    LinkLink2 = NewLabel(page, "LinkLink2", QRect(kLinkRight, 78, 0, 14));
    for (QLabel* link : {LinkLink, LinkLink2}) {
        MakeLink(link);
        link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        link->installEventFilter(this);
    }
    // The height is 0 until Feature sets it from PlaceFeatured.
    LinkInfo = NewMemo(page, "LinkInfo", QRect(336, 104, 240, 0));
    LinkInfo->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    LinkImage = NewLabel(page, "LinkImage", QRect());
    LinkImage->setCursor(Qt::PointingHandCursor);
    LinkImage->installEventFilter(this);
    // The header, name and description keep to the right edge as the pages grow, while the
    // product's two bars are stretched.
    rightEdge_.keep(LinkHeader, RightEdge::Follow::Move);
    rightEdge_.keep(LinkName, RightEdge::Follow::Move);
    rightEdge_.keep(LinkInfo, RightEdge::Follow::Move);
    for (QWidget* bar : {ui_.AboutProduct, ui_.AboutCopyright}) {
        rightEdge_.keep(bar, RightEdge::Follow::Stretch);
    }
}

void TAboutPage::Grow(int grown) {
    // The growth is kept so that Feature can later fit new link texts to the same moved edge.
    grown_ = grown;
    rightEdge_.grow(grown);
    FitLink(LinkLink, kLinkRight + grown_);
    FitLink(LinkLink2, kLinkRight + grown_);
}

void TAboutPage::Feature() {
    const std::vector<TFeaturedLink> entries = ParseFeaturedLinks(FeaturedText());
    const int k = ChooseFeatured(static_cast<int>(entries.size()), &RandomInt);
    // A negative choice means there is no entry to show, so every featured control is emptied
    // rather than left showing an earlier choice.
    if (k < 0) {
        for (QLabel* label : {LinkName, LinkLink, LinkLink2, LinkImage}) {
            label->clear();
        }
        LinkInfo->clear();
        return;
    }
    const TFeaturedLink& entry = entries[static_cast<std::size_t>(k)];
    LinkName->setText(QString::fromStdString(entry.name + "  "));
    LinkLink->setText(QString::fromStdString(entry.link));
    LinkLink2->setText(QString::fromStdString(entry.link2));
    FitLink(LinkLink, kLinkRight + grown_);
    FitLink(LinkLink2, kLinkRight + grown_);
    LinkInfo->setPlainText(QString::fromStdString(entry.description));
    // The pictures are numbered from 10, so entry 0 shows link-10.png and entry 2 shows
    // link-12.png.
    const QPixmap picture(QStringLiteral(":/featured/link-%1.png").arg(10 + k));
    LinkImage->setPixmap(picture);
    // The product bar's left and top serve as the page's margins for placing the picture.
    const QRect margins = ui_.AboutProduct->geometry();
    const TFeaturedPlacement place =
        PlaceFeatured(ui_.AS->width(), ui_.AS->height(), picture.width(), picture.height(),
                      margins.left(), margins.top(), LinkInfo->y());
    LinkImage->setGeometry(place.imageLeft, place.imageTop, picture.width(), picture.height());
    LinkInfo->resize(LinkInfo->width(), place.infoHeight);
}

void TAboutPage::FitLink(QLabel* label, int right) {
    // The width is the text's advance plus 2. For example, with right 569 and a text 100 pixels
    // wide, the width is 102 and the left is 467.
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    const int left = right > 0 ? right - width : label->x();
    label->setGeometry(left, label->y(), width, label->height());
}

// The site label opens the site's address itself; any other label's text is turned into an address
// by LinkTarget with the product's name.
void TAboutPage::LinkClick(const QLabel* label) {
    if (label == ui_.AboutSite) {
        OpenDocument(Product.Site);
        return;
    }
    OpenDocument(LinkTarget(label->text().toStdString(), Product.Name));
}

// Focus events are passed on with false, so the label still takes the focus after being
// highlighted. A left-button release or an activating key is consumed with true. A click on the
// picture opens the first featured link.
bool TAboutPage::eventFilter(QObject* watched, QEvent* event) {
    auto* link = qobject_cast<QLabel*>(watched);
    if (link != nullptr &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        ShowFocus(link, event->type() == QEvent::FocusIn);
        return false;
    }
    const bool click = event->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (!click && !IsActivatingKey(event)) {
        return QObject::eventFilter(watched, event);
    }
    if (watched == LinkImage) {
        LinkClick(LinkLink);
    } else if (auto* label = qobject_cast<QLabel*>(watched)) {
        LinkClick(label);
    }
    return true;
}
