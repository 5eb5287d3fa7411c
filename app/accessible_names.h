// What screen readers say about the window's controls whose captions do not say it all.
#pragma once

class QWidget;

// Gives every control of `window` that has no caption of its own an accessible name, and
// controls whose caption does not tell what they do a description, in the user's language.
void NameControlsForScreenReaders(QWidget& window);
