#pragma once

#include <QPlainTextEdit>

#include <memory>

namespace nuklidor {

// The print area: free text the user collects reports in and prints.
class PrintArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PrintArea(QWidget* parent);
    ~PrintArea() override;
    PrintArea(const PrintArea&) = delete;
    PrintArea& operator=(const PrintArea&) = delete;

    // Adds `line` as the area's next line (line breaks may be "\r\n") and
    // leaves the caret after it. Costs the same however much the area holds.
    void AddLine(const std::string& line);
    // Removes all text and gives the memory of its lines back. Undo (Ctrl+Z
    // or the area's menu) right after it brings the text back as it was, in
    // one step, and Redo clears it again; the next report or any typing
    // ends that chance, as it ends undoing typed text.
    void Clear();
    bool CanUndoClear() const { return clearStep_ == ClearStep::CanRestore; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class ClearStep { None, CanRestore, CanClearAgain };

    void NoteChange(int position, int removed, int added);
    void RestoreCleared();
    void ForgetCleared();
    bool UndoClearStep();
    bool RedoClearStep();

    // The text Clear removed, kept once as plain characters (the lines'
    // layouts are not), while its step can still be taken back.
    QString clearedText_;
    ClearStep clearStep_ = ClearStep::None;
    bool changingByClearStep_ = false;

    // Lines holding a very long word, kept up to date as lines change; the
    // area wraps anywhere while there is one. Shared with the marks on the
    // lines, which may outlive the area's own members.
    std::shared_ptr<int> longWordLines_ = std::make_shared<int>(0);
};

} // namespace nuklidor
