// Menu items that stand for the window's actions.
#include "menu_items.h"

#include <QAction>

// The item copies the action's text only once, but follows its visibility on every changed signal;
// the lambda is bound to the item, so it stops when the item is destroyed.
void BindItem(QAction* item, QAction* action, const QString& caption) {
    item->setText(caption.isEmpty() ? action->text() : caption);
    item->setVisible(action->isVisible());
    QObject::connect(action, &QAction::changed, item,
                     [item, action] { item->setVisible(action->isVisible()); });
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

QAction* NewItem(QObject* parent, const char* name) {
    auto* item = new QAction(parent);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}
