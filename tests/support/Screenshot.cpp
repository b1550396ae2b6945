/*
 * Takes pictures of widgets and checks them. save() grabs a widget and writes the picture to disk,
 * visibleTexts() gathers the captions with their mnemonic marks stripped, and unpaintedLabels()
 * finds labels whose area in the grab is all one colour. check() runs these in that order on a
 * single grab and stops at the first problem, so the picture is already on disk when a check
 * fails.
 */
#include "Screenshot.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

namespace {

QString withoutMnemonic(QString text)
{
    // A doubled ampersand is a literal one, so it is parked as \x01 while the single marks are
    // removed and is then put back: "Save && &Exit" becomes "Save & Exit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool isOneColour(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    // An area wholly outside the picture counts as one colour, so a label lying beyond the grab is
    // reported as unpainted.
    if (inside.isEmpty()) return true;
    const QRgb first = image.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}

// Grabs `widget` and saves it as `fileName` in the pictures' folder; a null image when either failed.
QImage save(QWidget* widget, const QString& fileName)
{
    const QImage shot = widget->grab().toImage();
    if (shot.isNull() || !shot.save(Screenshot::path(fileName))) return {};
    return shot;
}

}  // namespace

namespace Screenshot {

QStringList visibleTexts(QWidget* widget)
{
    QStringList texts;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        // isVisible() is also false when an ancestor is hidden, so captions on a hidden page are
        // left out.
        if (!child->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(child))
            texts.append(withoutMnemonic(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            texts.append(withoutMnemonic(button->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            texts.append(withoutMnemonic(group->title()));
        else if (auto* tabs = qobject_cast<QTabBar*>(child))
            for (int i = 0; i < tabs->count(); ++i) texts.append(withoutMnemonic(tabs->tabText(i)));
    }
    // Drops empty texts, so an empty caption is never counted as shown.
    texts.removeAll(QString());
    return texts;
}

QStringList unpaintedLabels(QWidget* widget, const QImage& shot)
{
    QStringList unpainted;
    const qreal ratio = shot.devicePixelRatio();
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
        // Widget coordinates are scaled to the grab's pixels. With ratio 2, a label at (10, 5) of
        // 40×20 covers the 80×40 pixels starting at (20, 10).
        const QRect area(label->mapTo(widget, QPoint(0, 0)) * ratio, label->size() * ratio);
        if (isOneColour(shot, area)) unpainted.append(label->text());
    }
    return unpainted;
}

QString path(const QString& fileName)
{
    const QString chosen = qEnvironmentVariable("QUORIN_SCREENSHOT_DIR");
    const QDir folder(chosen.isEmpty() ? QStringLiteral(QUORIN_BINARY_DIR "/screenshots") : chosen);
    // mkpath(".") creates the folder itself and any missing parents, and it succeeds when the
    // folder already exists.
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(fileName);
}

QString check(QWidget* widget, const QString& fileName, const QStringList& captions)
{
    const QImage shot = save(widget, fileName);
    if (shot.isNull()) return QStringLiteral("no picture saved as ") + fileName;
    const QStringList shown = visibleTexts(widget);
    for (const QString& caption : captions)
        if (!shown.contains(caption)) return QStringLiteral("caption not shown: ") + caption;
    const QStringList unpainted = unpaintedLabels(widget, shot);
    if (!unpainted.isEmpty()) return QStringLiteral("labels not painted: ") + unpainted.join(QStringLiteral(", "));
    return {};
}

}  // namespace Screenshot
