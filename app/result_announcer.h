#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace nuklidor {

// Tells assistive technology which boxes a command changed, so that a
// screen reader speaks the result without the user going to the box. An
// object of the role "notification" that is shown anew for each message:
// screen readers present a notification when it starts showing. It draws
// nothing and takes no focus.
class ResultAnnouncer : public QWidget {
    Q_OBJECT
public:
    // A box's caption and its text.
    using Box = std::pair<QString, QString>;
    using BoxReader = std::function<std::vector<Box>()>;

    ResultAnnouncer(BoxReader boxes, QWidget* parent);

    // The boxes as they are before a command.
    void Remember();
    // Announces the boxes whose text the command changed, if any.
    void AnnounceChanges();

    // The last message announced.
    QString Message() const { return message_; }

private:
    BoxReader boxes_;
    std::vector<Box> before_;
    QString message_;
};

// The message for the boxes that differ between two readings of them.
QString ChangedBoxesMessage(const std::vector<ResultAnnouncer::Box>& before,
                            const std::vector<ResultAnnouncer::Box>& after);

} // namespace nuklidor
