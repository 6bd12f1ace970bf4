// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hostilefolders.h"

#include "bank/figure/bankfigure.h"
#include "support/jpegfixture.h"

#include <QDir>
#include <QFile>

namespace Velt {

namespace HostileFolder {

namespace {

// Image size used for every scanBomb call, so the per-scan growth measured there stays the same.
constexpr QSize kBombSize { 1448, 1448 };

// bank.json of three plain questions, with `topFields` among the fields of
// its top object and `firstFields` among those of its first question.
QByteArray plainTest(const QByteArray &topFields, const QByteArray &firstFields)
{
    // topFields is placed right after the opening brace, so any fields in it must end with a
    // comma.
    QByteArray json = "{\n" + topFields;
    json += R"("settings": ["Настройки - последната цифра", "ЧЕО - фраза от 2 части - 0",
    "Проверка за Тото - 0", "Тест", "Дава описание - 0", "Дава обяснения - 0"],
  "questions": [
    {)" + firstFields
        + R"("text": "Колко е ъгъл A?", "answers": ["30°", "60°"], "key": "30°"},
    {"text": "Колко е ъгъл B?", "answers": ["45°", "90°"], "key": "90°"},
    {"text": "Колко е ъгъл C?", "answers": ["20°", "70°"], "key": "20°"}
  ]
}
)";
    return json;
}

// Succeeds only when the file opens and every byte is written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Field names are i in base 36, so they are all distinct. For example, count 40 gives x0 to x9, xa
// to xz, then x10 to x13.
QByteArray withUnknownFields(int count)
{
    QByteArray fields;
    for (int i = 0; i < count; ++i)
        fields += "\"x" + QByteArray::number(i, 36) + "\": 0,\n";
    return plainTest(fields, {});
}

// The same key field is repeated count times at the start of the first question object.
QByteArray withRepeatedKeys(int count)
{
    return plainTest({}, QByteArray("\"key\":\"30°\",").repeated(count));
}

QByteArray withFigure()
{
    return plainTest({}, R"("figure": "figure.jpg", "figureText": "Триъгълник ABC.", )");
}

QByteArray scanBomb()
{
    // Measures the size with zero repeated scans and the growth from one extra scan. It then picks
    // the scan count that keeps the file within FigureLimits::kMaxBytes, assuming each scan adds
    // the same bytes; the integer division rounds that count down.
    const qsizetype plain = JpegFixture::withRepeatedScans(kBombSize, 0).size();
    const qsizetype perScan = JpegFixture::withRepeatedScans(kBombSize, 1).size() - plain;
    return JpegFixture::withRepeatedScans(
        kBombSize, static_cast<int>((FigureLimits::kMaxBytes - plain) / perScan));
}

// bank.json is written first and returns false on the first failure. An empty figure means no
// figure.jpg is written, and the call succeeds on bank.json alone.
bool write(const QString &folder, const QByteArray &bankJson, const QByteArray &figure)
{
    const QDir dir(folder);
    if (!writeFile(dir.filePath(QStringLiteral("bank.json")), bankJson))
        return false;
    return figure.isEmpty() || writeFile(dir.filePath(QStringLiteral("figure.jpg")), figure);
}

} // namespace HostileFolder

} // namespace Velt
