// The main window's module helpers: conversions to the core's arrays and the small widget helpers.

#include "gui_harness.h"
#include "main_window.h"
#include "markers.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvanta {
namespace {

using namespace main_window;

// _qimage_to_rgb has to drop the toolkit's row padding. Each row is 3 pixels × 3 bytes = 9 bytes
// but is stored in 12, so the packed buffer holds 18 bytes, not 24. A null borrowed pointer means
// the pixels live in owned.
TEST(WindowHelpers, ImageBecomesPackedOwnedRgbRows)
{
    // 3 × 2 pixels: 24-bit rows of 9 bytes are padded to 12 by the toolkit.
    QImage image(3, 2, QImage::Format_RGB888);
    // The padded stride is asserted first so the test really covers padding removal. With tightly
    // packed rows, a plain memory copy would also pass.
    ASSERT_EQ(image.bytesPerLine(), 12);
    // Channel values run 1 to 18 in row-major R, G, B order, so the expected packed buffer is
    // simply the numbers 1 to 18.
    const QColor colours[2][3] = {{QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9)},
                                  {QColor(10, 11, 12), QColor(13, 14, 15), QColor(16, 17, 18)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixelColor(x, y, colours[y][x]);

    const RgbImage rgb = _qimage_to_rgb(image);
    EXPECT_EQ(rgb.width, 3);
    EXPECT_EQ(rgb.height, 2);
    EXPECT_EQ(rgb.channels, 3);
    EXPECT_EQ(rgb.borrowed, nullptr);
    std::vector<std::uint8_t> expected;
    for (int i = 1; i <= 18; ++i)
        expected.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(rgb.owned, expected);

    // The copy does not follow the source.
    image.fill(Qt::black);
    // Reading back through data() after blacking out the source shows that the converted bytes do
    // not alias the image's memory.
    EXPECT_EQ(std::vector<std::uint8_t>(rgb.data(), rgb.data() + 18), expected);
}

TEST(WindowHelpers, AlphaIsDroppedAndIndexedColoursAreLookedUp)
{
    // An opaque ARGB32 pixel must come out as three bytes, with the alpha byte removed.
    QImage argb(1, 1, QImage::Format_ARGB32);
    argb.setPixelColor(0, 0, QColor(200, 100, 50, 255));
    EXPECT_EQ(_qimage_to_rgb(argb).owned, (std::vector<std::uint8_t>{200, 100, 50}));

    // For Indexed8, each stored index is resolved through the colour table. Pixel 0 holds index 1
    // and pixel 1 holds index 0, so the second table colour comes first in the output.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(9, 8, 7), qRgb(1, 2, 250)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    EXPECT_EQ(_qimage_to_rgb(indexed).owned, (std::vector<std::uint8_t>{1, 2, 250, 9, 8, 7}));
}

TEST(WindowHelpers, MarkerPositionsAndRectanglesAsTheCoreTakesThem)
{
    // An empty marker list gives an empty pixel array.
    EXPECT_TRUE(_items_px(std::vector<MarkerItem*>{}).empty());
    PointMarker a(Qt::red), b(Qt::blue);
    a.setPos(12.5, 7.25);
    b.setPos(-1, 3);
    EXPECT_EQ(_items_px(std::vector<MarkerItem*>{&a, &b}), (PixelArray{{12.5, 7.25}, {-1, 3}}));

    // _rect_to_list gives left, top, left + width, top + height without normalising. (10, 20, 30,
    // 40) becomes {10, 20, 40, 60}, and a negative width gives a right edge of 10 − 5 = 5.
    EXPECT_EQ(_rect_to_list(QRectF(10, 20, 30, 40)), (RectList{10, 20, 40, 60}));
    EXPECT_EQ(_rect_to_list(QRectF(10, 20, -5, 4)), (RectList{10, 20, 5, 24}));
}

TEST(WindowHelpers, ColourIconsAreSolid)
{
    // The 14 × 14 case uses the default size and the 48 × 14 case passes an explicit size. Every
    // pixel must match the colour, so the icon has no border or margin.
    for (const auto& [w, h] : {std::pair{14, 14}, {48, 14}}) {
        const QIcon icon = w == 14 ? _color_icon(QColor(3, 4, 5)) : _color_icon(QColor(3, 4, 5), w, h);
        ASSERT_EQ(icon.availableSizes().value(0), QSize(w, h));
        const QImage image = icon.pixmap(w, h).toImage();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(image.pixelColor(x, y), QColor(3, 4, 5)) << x << "," << y;
    }
}

TEST(WindowHelpers, StatePropertiesAreTextsTheStyleSheetSeesAtOnce)
{
    QLabel label;
    label.setStyleSheet(QStringLiteral("QLabel[state=\"error\"] { color: #ff0000; }"));
    // Polishing first applies the style sheet, so the baseline colour is read as styled and not as
    // an unpolished default.
    label.ensurePolished();
    const QColor before = label.palette().color(QPalette::WindowText);
    _set_state(&label, "state", QStringLiteral("error"));
    EXPECT_EQ(label.property("state").toString(), QStringLiteral("error"));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    _set_state(&label, "state", QStringLiteral("ok"));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), before);

    // The style is re-applied even when the property already holds the value.
    label.setProperty("state", QStringLiteral("error"));
    // A plain setProperty does not restyle the label, so the palette still shows the baseline
    // colour even though the property reads "error".
    EXPECT_EQ(label.palette().color(QPalette::WindowText), before);
    _set_state(&label, "state", QStringLiteral("error"));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(WindowHelpers, AGuardedCallShowsWhatItThrowsInsteadOfPassingItOn)
{
    QWidget parent;
    QString title, text;
    // The handler answers the next modal dialog. It checks that the dialog is a message box
    // parented to the given widget, records its title and text, and accepts it so the modal loop
    // returns.
    test::answer_next_modal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &parent);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    // _run_guarded catches the exception and shows its message text under the fixed title, so
    // nothing escapes the call.
    EXPECT_NO_THROW(_run_guarded(&parent, [] { throw std::runtime_error("Neočekivana greška"); }));
    EXPECT_EQ(title, QStringLiteral("Orvanta"));
    EXPECT_EQ(text, QStringLiteral("Neočekivana greška"));

    bool ran = false;
    // A callable that does not throw simply runs.
    _run_guarded(&parent, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(WindowHelpers, TableIndicesOutsideFallBackToTheFirstEntry)
{
    // table_index keeps an index inside [0, size) and returns 0 for anything else. 2 with size 2
    // is one past the end, and 1 << 40 checks a value beyond 32 bits.
    EXPECT_EQ(table_index(1, 2), 1);
    EXPECT_EQ(table_index(2, 2), 0);
    EXPECT_EQ(table_index(-1, 3), 0);
    EXPECT_EQ(table_index(1LL << 40, 3), 0);
}

}  // namespace
}  // namespace orvanta
