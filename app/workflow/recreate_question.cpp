/*
 * Asks whether to recreate the script although some lines would be lost, and reduces the outcome
 * to Recreate or Cancel. An answer set beforehand is used up by one call, and no box is built for
 * it.
 */
#include <app/workflow/recreate_question.h>
#include <cfg/counted.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace app {

RecreateQuestion::Answer RecreateQuestion::ask(int linesNotHeld) {
    if (m_nextAnswer)
        return *std::exchange(m_nextAnswer, std::nullopt);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    QStringLiteral("Recreate the script from the pages?"), QMessageBox::NoButton,
                    m_parent);
    box.setObjectName("recreateQuestion");
    box.setInformativeText(
        cfg::counted(linesNotHeld, u"line of the text is", u"lines of the text are") +
        QStringLiteral(" held by no page: \"Create!\" will not write them again."));
    QPushButton* recreate = box.addButton(QStringLiteral("&Recreate"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(QStringLiteral("&Cancel"));
    // Losing lines is the step to take on purpose, not by a stray Return.
    box.setDefaultButton(cancel);
    // Closing the box by its window frame counts as this button too.
    box.setEscapeButton(cancel);
    box.exec();
    // Only a click on Recreate itself loses lines; any other way out of the box is a Cancel.
    return box.clickedButton() == recreate ? Answer::Recreate : Answer::Cancel;
}

} // namespace app
