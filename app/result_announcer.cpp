/*
 * Exposes a hidden, focusless widget to assistive technology as a notification whose name is its
 * last message. Remember reads the boxes before a command; AnnounceChanges reads them after,
 * builds a message from the changed ones and shows the widget anew. The accessible factory is
 * installed once per process, at the first construction.
 */
#include "result_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace nuklidor {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(ResultAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const ResultAnnouncer*>(widget())->Message();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    // Matched by the class name with its namespace; any other object gets no interface from here
    // and is left to the other factories.
    if (className == QLatin1String("nuklidor::ResultAnnouncer"))
        return new AnnouncerAccessible(static_cast<ResultAnnouncer*>(object));
    return nullptr;
}

} // namespace

QString ChangedBoxesMessage(const std::vector<ResultAnnouncer::Box>& before,
                            const std::vector<ResultAnnouncer::Box>& after) {
    QStringList changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Compared by position; a box past the end of the earlier reading counts as changed.
        // Before A:1, B:2 and after A:1, B:3 give "B: 3".
        if (i >= before.size() || before[i].second != after[i].second)
            changed << after[i].first + QStringLiteral(": ") + after[i].second;
    }
    return changed.join(QStringLiteral("; "));
}

ResultAnnouncer::ResultAnnouncer(BoxReader boxes, QWidget* parent)
    : QWidget(parent), boxes_(std::move(boxes)) {
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("ResultAnnouncer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
}

void ResultAnnouncer::Remember() {
    before_ = boxes_();
}

// Hidden and shown again, so that the same result twice is heard twice.
void ResultAnnouncer::AnnounceChanges() {
    const QString message = ChangedBoxesMessage(before_, boxes_());
    // Cleared, so a later call without Remember compares against nothing and reports every box.
    before_.clear();
    if (message.isEmpty())
        return;
    message_ = message;
    setAccessibleDescription(message);
    hide();
    show();
}

} // namespace nuklidor
