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
    // Removes all text and gives its memory back.
    void Clear();

private:
    void NoteChange(int position, int removed, int added);

    // Lines holding a very long word, kept up to date as lines change; the
    // area wraps anywhere while there is one. Shared with the marks on the
    // lines, which may outlive the area's own members.
    std::shared_ptr<int> longWordLines_ = std::make_shared<int>(0);
};

} // namespace nuklidor
