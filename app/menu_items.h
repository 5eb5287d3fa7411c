// Menu items that stand for the window's actions.
#pragma once

#include <QString>

class QAction;
class QObject;

// Makes `item` a menu item of `action`: it shows `caption` (the action's text when empty),
// is shown exactly while the action is visible, and runs the action. (Its enabled state is the
// busy state's, which the window sets.)
void BindItem(QAction* item, QAction* action, const QString& caption = {});

// A new item named `name`, owned by `parent`.
QAction* NewItem(QObject* parent, const char* name);
