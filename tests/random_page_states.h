#pragma once

#include <cfg/overloaded.h>
#include <QRandomGenerator>
#include <tests/page_state.h>

// Random page states: every kind of control, odd text and empty fields, every button, the gate
// both ways.
class RandomPageStates {
public:
    // Without endings, no value holds a character that ends it early for the game.
    enum class Endings { Sometimes, Never };

    explicit RandomPageStates(quint32 seed, Endings endings = Endings::Sometimes)
        : m_random(seed)
        , m_endingsAllowed(endings == Endings::Sometimes) {}

    PageState next() {
        PageState state;
        m_endings = m_endingsAllowed && m_random.bounded(5) == 0;
        for (qsizetype i = 0; i < pages::pageDefinitions().size(); ++i) {
            const pages::PageDefinition& page = *pages::pageDefinitions().at(i);
            cfg::MemorySettingValues& values = state.of(i);
            for (const cfg::Setting& setting : page.table) {
                std::visit(cfg::Overloaded{
                               [&](const cfg::TextSetting& s) { values.setText(s.name, text()); },
                               [&](const cfg::ChoiceGroup& g) {
                                   values.select(
                                       g.buttons.at(m_random.bounded(int(g.buttons.size()))).name);
                               },
                               [&](const cfg::CheckSetting& c) {
                                   values.setChecked(c.name, m_random.bounded(2) == 0);
                               },
                           },
                           setting);
            }
            if (page.gate)
                values.setChecked(page.gate->name, m_random.bounded(3) != 0);
        }
        return state;
    }

private:
    QString text() {
        switch (m_random.bounded(8)) {
        case 0:
        case 1:
            return {};
        case 2:
            return QStringLiteral(" ");
        default:
            break;
        }
        // Spaces at either end and in runs, the engine's separators and comment marks inside
        // quotes, 8-bit letters. Only some states hold the two characters that can end a value
        // early: a double quote, and a backslash before the closing one.
        static const QString kOdd = QStringLiteral("aZ09 _.;/*^%'\t\u00e9\u00df\u00a0\u00ff$=");
        static const QString kEnding = QStringLiteral("\"\\");
        QString text;
        const int length = 1 + m_random.bounded(24);
        for (int i = 0; i < length; ++i) {
            if (m_endings && m_random.bounded(10) == 0)
                text += kEnding.at(m_random.bounded(int(kEnding.size())));
            else
                text += kOdd.at(m_random.bounded(int(kOdd.size())));
        }
        return text;
    }

    QRandomGenerator m_random;
    bool m_endingsAllowed;
    bool m_endings = false;
};
