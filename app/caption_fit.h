// Controls that grow to show their captions whole at the font in use, keeping the designed order,
// gaps and alignment.
#pragma once

#include <vector>

class QWidget;

// The width a control needs to show its caption (a label's text, a button's or check box's text
// with its box, a list's longest item with its arrow).
int NeededWidth(const QWidget* control);

// The height a control needs to show its caption's line whole (a label's, a check box's beside
// its box, a button's or list's inside its frame).
int NeededHeight(const QWidget* control);

// Places the controls of one row left to right from the first one's x: each as wide as its
// designed width or as it needs, the designed gap kept after each, and as high as its designed
// height or as it needs, around the designed middle. Returns the row's right edge.
int FlowRow(const std::vector<QWidget*>& row, const std::vector<int>& gaps);

// Columns of controls, each column starting `gap` after the previous one's widest control; a
// column's controls share their width: the designed width or what its widest caption needs; each
// grows in height as in a row.
// Returns the right edge of the last column.
int FlowColumns(const std::vector<std::vector<QWidget*>>& columns, int gap);
