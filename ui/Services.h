#pragma once
#include <QString>
#include <functional>

class QApplication;

namespace ui {

// The toolkit's Russian texts, style, palette, default font and font
// substitutions shared by the program, its tests and the snapshot tool; call
// once after the QApplication exists, before any window.
void initApplication(QApplication& app);

enum class Answer { Yes, No };

// A modal message box: prompt, title, Yes and No with Yes the default, and
// the question-mark icon.
Answer askYesNo(const QString& prompt, const QString& title);

// Ends the program at once: every window goes and no further handler runs.
void endProgram();
// Tests put their own action in place of the real end; an empty function
// restores it.
void setEndProgramHook(std::function<void()> hook);

}  // namespace ui
