// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/moodletypes.h"

#include "bank/messagequote.h"

#include <utility>

namespace Velt {

using namespace Qt::StringLiterals;

// Builds the reason, in Bulgarian, that a question of another Moodle type was left out.
QString otherTypeReason(const QString &moodleType)
{
    // Each Moodle type name is paired with its Bulgarian label. Both "matching" and "match" share
    // one label, as do "cloze" and "multianswer".
    static const std::pair<QLatin1StringView, const char16_t *> kTypes[] = {
        { QLatin1StringView("truefalse"), u"вярно/невярно" },
        { QLatin1StringView("shortanswer"), u"кратък отговор" },
        { QLatin1StringView("numerical"), u"числов отговор" },
        { QLatin1StringView("matching"), u"съпоставяне" },
        { QLatin1StringView("match"), u"съпоставяне" },
        { QLatin1StringView("essay"), u"есе" },
        { QLatin1StringView("description"), u"описание (текст без въпрос)" },
        { QLatin1StringView("cloze"), u"вградени отговори (Cloze)" },
        { QLatin1StringView("multianswer"), u"вградени отговори (Cloze)" },
        { QLatin1StringView("calculated"), u"изчисляем" },
        { QLatin1StringView("calculatedsimple"), u"прост изчисляем" },
        { QLatin1StringView("calculatedmulti"), u"изчисляем с избор" },
        { QLatin1StringView("randomsamatch"), u"случайно съпоставяне" },
        { QLatin1StringView("ddwtos"), u"плъзгане в текст" },
        { QLatin1StringView("gapselect"), u"избор на липсващи думи" },
        { QLatin1StringView("ddimageortext"), u"плъзгане върху картинка" },
        { QLatin1StringView("ddmarker"), u"плъзгане на маркери" },
        { QLatin1StringView("random"), u"случаен въпрос" },
    };
    // A name that is not in the table is shown as it stands, through quotedName.
    QString type = quotedName(moodleType);
    for (const auto &[name, bulgarian] : kTypes) {
        // The match is exact and case-sensitive. The names in the table are all different, so at
        // most one replaces the default.
        if (moodleType == name)
            type = u"„%1“"_s.arg(QString::fromUtf16(bulgarian));
    }
    // The sentence names the type and says the test takes only questions with one right answer to
    // choose.
    return u"въпрос от вида %1; тестът има само въпроси с избор на един верен отговор."_s.arg(type);
}

} // namespace Velt
