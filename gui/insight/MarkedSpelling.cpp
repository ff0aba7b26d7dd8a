/*
 * Turns the marks of a compared spelling into HTML, one piece for each mark in order, and adds the
 * note on a line below. Letters and note are escaped before they join the markup, so a typed '<'
 * shows as a character and does not open a tag. The marks Right c, Missing a, Right t read as
 * c[a]t.
 */
#include "insight/MarkedSpelling.h"

#include "app/QtPrompter.h"

namespace tavimo {

QString MarkedSpellingHtml(const LetterAlignment& alignment, std::string_view note) {
    // Without marks the note is dropped too.
    if (alignment.marks.empty()) {
        return {};
    }
    QString html;
    for (const LetterMark& mark : alignment.marks) {
        // A missing letter was not typed, so it has to come from `expected`; the other kinds show
        // what the learner typed.
        const char letter = mark.kind == LetterMarkKind::Missing ? mark.expected : mark.typed;
        const QString text = FromCore(std::string_view(&letter, 1)).toHtmlEscaped();
        switch (mark.kind) {
            case LetterMarkKind::Right:
                html += text;
                break;
            case LetterMarkKind::Wrong:
                html += QStringLiteral(
                            "<span style=\"color:#c00000; font-weight:bold; "
                            "text-decoration:underline\">%1</span>")
                            .arg(text);
                break;
            case LetterMarkKind::Extra:
                html += QStringLiteral(
                            "<span style=\"color:#c00000; text-decoration:line-through\">%1</span>")
                            .arg(text);
                break;
            case LetterMarkKind::Missing:
                html += QStringLiteral("<span style=\"color:#007000\">[%1]</span>").arg(text);
                break;
            case LetterMarkKind::Swapped:
                html += QStringLiteral(
                            "<span style=\"color:#0040c0; font-weight:bold; "
                            "text-decoration:overline\">%1</span>")
                            .arg(text);
                break;
        }
    }
    if (!note.empty()) {
        html += QStringLiteral("<br><span style=\"font-size:small\">%1</span>")
                    .arg(FromCore(note).toHtmlEscaped());
    }
    return html;
}

}  // namespace tavimo
