/*
 * Builds the window's fixed Bulgarian texts: the option letters and captions, the help text, the
 * window caption and the author message. optionCaption builds on optionLetter, and the caption and
 * author message both take the publisher's address from kPublisherAddress.
 */
#include "quiz_session/texts.h"

#include <QStringList>

QChar optionLetter(int option)
{
    // The option counts from 0 and is added to the Latin 'A': 0 gives 'A' and 4 gives 'E', the
    // range the captions use.
    return QChar(static_cast<char16_t>(u'A' + option));
}

QString optionCaption(int option)
{
    // For example, option 2 gives "Отговор C". SpokenTexts::chosenAnswer takes the last character
    // of this caption to get the letter alone.
    return QStringLiteral("Отговор ") + optionLetter(option);
}

QString helpText()
{
    // Static, so the list is built on the first call and kept for every later one.
    static const QStringList lines = {
        QStringLiteral("Това е  Морвалит - тест с избор само на един отговор."),
        QStringLiteral("Особеност на теста:"),
        QStringLiteral(" - при всяко ново стартиране се променя последователността на отговорите."),
        QStringLiteral(" - при всяко ново стартиране ще се променя последователността на въпросите/фразите."),
        QStringLiteral(
            " - при посочен отговор може да се представя отделно вида на ново формиранаата фраза - с "
            "избрания отговор."),
        QStringLiteral(" - съществува анимиран oбект, който показва позицията в теста - преминати, оставащи "
                       "въпроси."),
        QStringLiteral(
            " - за всеки отделен въпрос може да съществуват различен брой дистрактори от интервала 2-5."),
        QStringLiteral(" - за всеки отделен въпрос може да се добави по 1 изображение."),
        QStringLiteral("Следва описание на отделните обекти, съобразно вертикалното им положение:"),
        QStringLiteral("Бутон Напред - извежда следващ номер въпрос."),
        QStringLiteral("Бутон Назад - извежда предходен номер въпрос."),
        QStringLiteral(
            "В най-високо разположеното текстово поле се извежда въпросът/фразата, която трябва да се "
            "допълни."),
        QStringLiteral("В 2-5-те текстови полета под нея се извеждат отделните дистрактори."),
        QStringLiteral(
            "Под всяко от тях е разположен радиобутон. Изпитваният посочва верния отговор чрез събитие "
            "On-Click върху съответния радиобутон."),
        QStringLiteral("Под тях е разположено текстово поле, което показва как би изглеждала фразата с вече "
                       "посочен отговор (при ЧЕО)."),
        QStringLiteral(
            "Междинното графично поле показва дали е въведен отговор на текущия въпрос (зелено да)."),
        QStringLiteral(
            "Бутон Резултат - извежда реултатите от теста и забранява възможността за въвеждане на "
            "корекции."),
        QStringLiteral("Като данни се извеждат:"),
        QStringLiteral(" - брой вярно посочени дистрактори (отговори);"),
        QStringLiteral(" - общ брой въпроси в теста;"),
        QStringLiteral(" - процент верни отговори."),
        QStringLiteral("В режим извеждане на резултатите радиобутоните се оцветяват в:"),
        QStringLiteral(" - червено - въведеният отговор е грешен;"),
        QStringLiteral(" - зелено - въведеният отговор е правилен;"),
        QStringLiteral(" - не се оцветява нито един радиобутон, ако не е въведен отговор."),
    };
    // Each line gets CR LF, the last one included, so the text ends with a line break.
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString windowCaption()
{
    // The address comes first, then four blanks, then the program's title.
    return QString::fromUtf16(kPublisherAddress) + QStringLiteral("    ВЕЛТ - Морвалит");
}

QString authorMessage()
{
    // This gives "За повече информация посетете " followed by the address and a full stop.
    return QStringLiteral("За повече информация посетете ") + QString::fromUtf16(kPublisherAddress)
        + QStringLiteral(".");
}
