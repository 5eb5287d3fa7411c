// The application object: the one place where an error that escapes an event handler is
// caught and shown, so that nothing crosses Qt's event dispatch.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error's text in a message box captioned with the product's name.
void ShowException(const char* text);
