#pragma once
// The look that every warning of the program shares, the bench's and the
// technical data's: a yellow window with a red bold message and one OK
// button, which has the focus and unloads it.

#include "Controls.h"
#include "Form.h"

namespace ui {

struct WarningDesign {
    QString name;
    QString caption;
    QString message;
    int left, top, width, height;                      // client area, twips
    int labelLeft, labelTop, labelWidth, labelHeight;  // Label1, twips
    int okLeft, okTop;                                 // Command1 (1215 x 495), twips
    Align align;
};

class Warning : public Form {
    Q_OBJECT
public:
    explicit Warning(const WarningDesign& d);

    Label* Label1;
    CommandButton* Command1;

    void Command1_Click();
};

}  // namespace ui
