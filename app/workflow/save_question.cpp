/*
 * Asks what to do with unsaved work and returns the choice, or hands out once an answer that was
 * set beforehand.
 */
#include <app/workflow/save_question.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace app {

SaveQuestion::Answer SaveQuestion::ask(const QString& question, const QString& reason) {
    // Stored before the early return, so lastReason() also holds for a question that was answered
    // without being shown.
    m_lastReason = reason;
    if (m_nextAnswer)
        return *std::exchange(m_nextAnswer, std::nullopt);
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setObjectName("saveQuestion");
    box.setInformativeText(reason);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Qt's own captions have no access keys.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
    // exec() returns the standard button that was clicked. Whatever is neither Save nor Discard
    // becomes Cancel, so work is given up only by an explicit choice.
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

} // namespace app
