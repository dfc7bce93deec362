#pragma once

#include <QObject>

class QComboBox;

namespace pages {

// Up and Down (and Page Up, Page Down) in an editable list move on from the entry that its
// text names. The list itself moves on from the entry last chosen, which typing never
// changes: typing "Nor" completes "Norfolk Island", yet Down would give the first entry.
class ListStepsFromText : public QObject {
    Q_OBJECT

public:
    // Watches `list` for as long as it lives.
    static void install(QComboBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListStepsFromText(QComboBox* list);

    QComboBox* m_list;
};

} // namespace pages
