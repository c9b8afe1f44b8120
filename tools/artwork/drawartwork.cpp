// Draws Torvane's artwork into a resources folder: the six toolbar icons, the
// banner of the top band and the application icon (PNGs for Linux, an ICO for
// Windows). Usage: drawartwork <resources dir>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>
#include <cstdio>

namespace {

// One palette and one stroke weight for the whole set.
const QColor ink(0x1d, 0x33, 0x4f);
const QColor inkLight(0xd5, 0xdf, 0xec);
const QColor folderBack(0xf0, 0xa4, 0x22);
const QColor folderFront(0xff, 0xc9, 0x4d);
const QColor blue(0x25, 0x78, 0xf0);
const QColor green(0x1f, 0xa8, 0x5f);
const QColor orange(0xf2, 0x65, 0x34);
constexpr qreal strokeWidth = 10;
constexpr int toolbarIconSize = 189;

enum class Sign
{
    Plus,
    Chip,
    Sliders
};

QImage transparentCanvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Clears a margin around a shape about to be drawn on top, so that the two stay
// apart even when the icon is scaled down to toolbar size.
void clearAround(QPainter &p, const QPainterPath &shape, qreal margin = 9)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(roundPen(Qt::black, 2 * margin));
    p.setBrush(Qt::black);
    p.drawPath(shape);
    p.restore();
}

// A chip seen from above: a square body with pins on all four sides and, when
// a die colour is given, the die showing in its middle.
void drawChip(QPainter &p, const QRectF &body, const QColor &colour, const QColor &die = {})
{
    constexpr int pinsPerSide = 3;
    const qreal side = body.width();
    const qreal pinLength = side * 0.2;
    const qreal pinWidth = side * 0.13;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < pinsPerSide; ++i) {
        const qreal along = side * (i + 1) / (pinsPerSide + 1) - pinWidth / 2;
        p.drawRoundedRect(
            QRectF(body.left() - pinLength, body.top() + along, side + 2 * pinLength, pinWidth),
            pinWidth / 3, pinWidth / 3);
        p.drawRoundedRect(
            QRectF(body.left() + along, body.top() - pinLength, pinWidth, side + 2 * pinLength),
            pinWidth / 3, pinWidth / 3);
    }
    p.drawRoundedRect(body, side * 0.14, side * 0.14);
    if (die.isValid()) {
        p.setBrush(die);
        p.drawRoundedRect(body.adjusted(side * 0.26, side * 0.26, -side * 0.26, -side * 0.26),
                          side * 0.06, side * 0.06);
    }
    p.restore();
}

// Three slider tracks with their knobs at different settings.
void drawSliders(QPainter &p, const QPointF &centre, qreal radius, const QColor &knobFill)
{
    const qreal half = radius * 0.58;
    const qreal knobs[] = {-0.3, 0.35, -0.05};
    p.save();
    for (int i = 0; i < 3; ++i) {
        const qreal y = centre.y() + (i - 1) * radius * 0.5;
        p.setPen(roundPen(Qt::white, radius * 0.14));
        p.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
        p.setPen(roundPen(Qt::white, radius * 0.1));
        p.setBrush(knobFill);
        p.drawEllipse(QPointF(centre.x() + knobs[i] * 2 * half, y), radius * 0.17, radius * 0.17);
    }
    p.restore();
}

// The sign that tells the icons of a pair apart: a coloured disc at the lower right.
void drawBadge(QPainter &p, Sign sign)
{
    const QPointF centre(140, 140);
    const qreal radius = 44;
    const QColor colour = sign == Sign::Plus ? green : sign == Sign::Chip ? blue : orange;
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    clearAround(p, disc);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(disc);
    switch (sign) {
    case Sign::Plus:
        p.setPen(roundPen(Qt::white, radius * 0.28));
        p.drawLine(centre - QPointF(0, radius * 0.5), centre + QPointF(0, radius * 0.5));
        p.drawLine(centre - QPointF(radius * 0.5, 0), centre + QPointF(radius * 0.5, 0));
        break;
    case Sign::Chip: {
        const qreal half = radius * 0.4;
        drawChip(p, QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)), Qt::white,
                 colour);
        break;
    }
    case Sign::Sliders:
        drawSliders(p, centre, radius, colour);
        break;
    }
}

void drawPage(QPainter &p)
{
    const qreal left = 30, top = 16, right = 140, bottom = 172, fold = 38;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    p.setPen(roundPen(ink, strokeWidth));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(inkLight);
    p.drawPolygon(QPolygonF({QPointF(right - fold, top), QPointF(right - fold, top + fold),
                             QPointF(right, top + fold)}));
}

// An opened folder with a sheet showing between its two halves.
void drawOpenFolder(QPainter &p)
{
    p.setPen(roundPen(ink, strokeWidth));
    QPainterPath back;
    back.moveTo(16, 166);
    back.lineTo(16, 28);
    back.lineTo(64, 28);
    back.lineTo(78, 44);
    back.lineTo(148, 44);
    back.lineTo(148, 166);
    back.closeSubpath();
    p.setBrush(folderBack);
    p.drawPath(back);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(38, 62, 96, 70));
    QPainterPath front;
    front.moveTo(44, 86);
    front.lineTo(176, 86);
    front.lineTo(148, 166);
    front.lineTo(16, 166);
    front.closeSubpath();
    p.setBrush(folderFront);
    p.drawPath(front);
}

// A floppy disk: body with a cut corner, metal shutter on top, label below.
void drawDisk(QPainter &p)
{
    QPainterPath body;
    body.moveTo(18, 18);
    body.lineTo(144, 18);
    body.lineTo(170, 44);
    body.lineTo(170, 170);
    body.lineTo(18, 170);
    body.closeSubpath();
    p.setPen(roundPen(ink, strokeWidth));
    p.setBrush(ink);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(inkLight);
    p.drawRoundedRect(QRectF(50, 18, 84, 50), 5, 5);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(104, 28, 16, 30), 3, 3);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(36, 94, 116, 66), 7, 7);
}

QImage drawToolbarIcon(void (*drawBase)(QPainter &), Sign sign)
{
    QImage image = transparentCanvas(toolbarIconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBase(p);
    drawBadge(p, sign);
    return image;
}

// Flash to target: an arrow going down into a chip.
QImage drawFlashIcon()
{
    QImage image = transparentCanvas(toolbarIconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawChip(p, QRectF(50, 84, 89, 89), ink);
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({QPointF(80, 12), QPointF(109, 12), QPointF(109, 72), QPointF(136, 72),
                   QPointF(94.5, 124), QPointF(53, 72), QPointF(80, 72)}));
    arrow.closeSubpath();
    clearAround(p, arrow, 8);
    p.setPen(roundPen(blue, 8));
    p.setBrush(blue);
    p.drawPath(arrow);
    return image;
}

// The application's emblem on a 64 unit grid: a rotor with three vanes inside a
// stator ring, on a dark tile set in by the given margin.
void drawEmblem(QPainter &p, qreal margin)
{
    const QPointF centre(32, 32);
    QLinearGradient shade(0, 0, 0, 64);
    shade.setColorAt(0, ink.lighter(135));
    shade.setColorAt(1, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(margin, margin, 64 - 2 * margin, 64 - 2 * margin), 14, 14);
    p.setPen(roundPen(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 22, 22);
    QPainterPath vane;
    vane.moveTo(-3.5, -3);
    vane.cubicTo(-7, -10, -4, -16, 4, -17.5);
    vane.cubicTo(3, -12, 5, -7, 3.5, -3);
    vane.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(folderFront);
    for (int i = 0; i < 3; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(120 * i);
        p.drawPath(turn.map(vane));
    }
    p.drawEllipse(centre, 5.5, 5.5);
    p.setBrush(ink);
    p.drawEllipse(centre, 2.2, 2.2);
}

QImage drawAppIcon(int size)
{
    QImage image = transparentCanvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    // A margin of one whole pixel keeps the tile's edges sharp at every size.
    drawEmblem(p, 64.0 / size);
    return image;
}

// White, with the content at the right: a waveform fading in from the left that
// runs into the emblem, then the product name.
QImage drawBanner()
{
    QImage image(500, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(38);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    const QString text = QStringLiteral("Torvane");
    const qreal textWidth = QFontMetricsF(name).horizontalAdvance(text);
    const qreal textLeft = 500 - 22 - textWidth;
    const qreal emblemLeft = textLeft - 14 - 60;

    QPainterPath wave;
    const qreal waveLeft = emblemLeft - 190, waveRight = emblemLeft + 8;
    wave.moveTo(waveLeft, 40);
    for (qreal x = waveLeft; x <= waveRight; x += 1) {
        const qreal phase = (x - waveRight) / 38 * 2 * M_PI;
        wave.lineTo(x, 40 - 13 * std::sin(phase));
    }
    QLinearGradient fade(waveLeft, 0, waveRight, 0);
    fade.setColorAt(0, Qt::white);
    fade.setColorAt(1, blue);
    QPen wavePen(QBrush(fade), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(wavePen);
    p.drawPath(wave);

    p.save();
    p.translate(emblemLeft, 10);
    p.scale(60 / 64.0, 60 / 64.0);
    drawEmblem(p, 0);
    p.restore();

    p.setFont(name);
    p.setPen(ink);
    p.drawText(QPointF(textLeft, 50), text);
    QFont tagline(QStringLiteral("DejaVu Sans"));
    tagline.setPixelSize(11);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(tagline);
    p.setPen(QColor(0x6b, 0x7a, 0x8f));
    p.drawText(QRectF(textLeft, 54, 500 - 22 - textLeft, 16), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("PARAMETER TUNER"));
    return image;
}

// One ICO image: a BITMAPINFOHEADER of double height, the BGRA pixels bottom-up,
// then the 1 bit AND mask, rows padded to 32 bits.
void writeIcoImage(QDataStream &out, const QImage &icon)
{
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    const int maskStride = (w + 31) / 32 * 4;
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
        << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb px = argb.pixel(x, y);
            out << quint8(qBlue(px)) << quint8(qGreen(px)) << quint8(qRed(px))
                << quint8(qAlpha(px));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(argb.pixel(x, y)) == 0)
                row[x / 8] = char(row.at(x / 8) | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
}

// Qt's ICO writer stores one image only, so the container is written here.
bool writeIco(const QString &path, const QList<QImage> &icons)
{
    QByteArray images;
    QList<int> offsets;
    QDataStream imageOut(&images, QIODevice::WriteOnly);
    imageOut.setByteOrder(QDataStream::LittleEndian);
    for (const QImage &icon : icons) {
        offsets.append(images.size());
        writeIcoImage(imageOut, icon);
    }
    offsets.append(images.size());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(icons.size());
    const int dataStart = 6 + 16 * icons.size();
    for (int i = 0; i < icons.size(); ++i) {
        const int size = icons.at(i).width();
        out << quint8(size >= 256 ? 0 : size) << quint8(size >= 256 ? 0 : size) << quint8(0)
            << quint8(0) << quint16(1) << quint16(32) << quint32(offsets.at(i + 1) - offsets.at(i))
            << quint32(dataStart + offsets.at(i));
    }
    out.writeRawData(images.constData(), images.size());
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawartwork <resources dir>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = out.mkpath(QStringLiteral("images")) && out.mkpath(QStringLiteral("icons"));
    const auto save = [&](const QImage &image, const QString &name) {
        if (!image.save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "drawartwork: cannot write %s\n", qPrintable(name));
            ok = false;
        }
    };

    save(drawToolbarIcon(drawPage, Sign::Plus), QStringLiteral("images/new.png"));
    save(drawToolbarIcon(drawOpenFolder, Sign::Chip), QStringLiteral("images/open.png"));
    save(drawToolbarIcon(drawOpenFolder, Sign::Sliders), QStringLiteral("images/open-config.png"));
    save(drawToolbarIcon(drawDisk, Sign::Chip), QStringLiteral("images/save.png"));
    save(drawToolbarIcon(drawDisk, Sign::Sliders), QStringLiteral("images/save-config.png"));
    save(drawFlashIcon(), QStringLiteral("images/down.png"));
    save(drawBanner(), QStringLiteral("images/banner.png"));

    for (int size : {16, 24, 32, 48, 64, 128, 256})
        save(drawAppIcon(size), QStringLiteral("icons/torvane-%1.png").arg(size));
    QList<QImage> icoImages;
    for (int size : {64, 48, 32, 24, 16})
        icoImages.append(drawAppIcon(size));
    if (!writeIco(out.filePath(QStringLiteral("torvane.ico")), icoImages)) {
        std::fprintf(stderr, "drawartwork: cannot write torvane.ico\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
