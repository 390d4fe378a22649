/*
 * Checks the six die-face bitmaps in the resources at three levels. First the raw bytes of each
 * file are compared with the BMP header layout and row padding. Then the decoded image is checked
 * for its size, its colours, a white border and its black-pixel count. Last, the black regions are
 * flood-filled into pips whose shape, size and position must match a reference table. Each test is
 * data-driven over faces one to six, and initTestCase stops the whole run if any face is absent.
 */
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

constexpr int kWidth = 167;
constexpr int kHeight = 168;
// Each row holds 3 bytes per pixel, 167 x 3 = 501, padded up to a multiple of four, which gives
// 504 and three padding bytes.
constexpr int kRowBytes = 504;
// A 14-byte file header plus a 40-byte info header.
constexpr int kHeaderBytes = 54;
// 54 + 168 x 504 = 84726 bytes for every face file.
constexpr qint64 kFileBytes = kHeaderBytes + kHeight * kRowBytes;
// The sum of kPipRuns: 394 in the fifteen rising rows, 180 in the five full rows and 394 in the
// fifteen falling rows, so 968 per pip.
constexpr int kPipPixels = 968;

// Black run per row of a pip box, top to bottom; each run is centred in the 36 columns.
constexpr int kPipBoxWidth = 36;
// Every run width is even, so (36 - width) / 2 centres it exactly; a run of 6 covers columns 15 to
// 20 of the box.
constexpr std::array<int, 35> kPipRuns = {
    6, 14, 18, 20, 24, 26, 28, 28, 30, 32, 32, 34, 34, 34, 34,
    36, 36, 36, 36, 36,
    34, 34, 34, 34, 32, 32, 30, 28, 28, 26, 24, 20, 18, 14, 6};

struct Pip {
    // Inclusive pixel bounds, plus the mean position of the pip's pixels; a symmetric pip spanning
    // columns 63 to 98 has centreX 80.5.
    int left, right, top, bottom;
    double centreX, centreY;
};

bool operator==(const Pip &a, const Pip &b)
{
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom
        && a.centreX == b.centreX && a.centreY == b.centreY;
}

// The reference: box columns, box rows and centre of every pip, as drawn.
const std::map<int, std::vector<Pip>> kExpectedPips = {
    {1, {{63, 98, 64, 98, 80.5, 81}}},
    {2, {{16, 51, 18, 52, 33.5, 35}, {112, 147, 112, 146, 129.5, 129}}},
    {3, {{16, 51, 18, 52, 33.5, 35}, {64, 99, 66, 100, 81.5, 83}, {112, 147, 112, 146, 129.5, 129}}},
    {4, {{16, 51, 18, 52, 33.5, 35}, {110, 145, 18, 52, 127.5, 35},
         {20, 55, 110, 144, 37.5, 127}, {112, 147, 112, 146, 129.5, 129}}},
    {5, {{15, 50, 18, 52, 32.5, 35}, {110, 145, 18, 52, 127.5, 35}, {63, 98, 63, 97, 80.5, 80},
         {20, 55, 110, 144, 37.5, 127}, {112, 147, 112, 146, 129.5, 129}}},
    {6, {{15, 50, 18, 52, 32.5, 35}, {110, 145, 18, 52, 127.5, 35},
         {18, 53, 66, 100, 35.5, 83}, {110, 145, 66, 100, 127.5, 83},
         {20, 55, 110, 144, 37.5, 127}, {112, 147, 112, 146, 129.5, 129}}},
};

QString facePath(int face)
{
    // A Qt resource path, so the faces are read from what is linked into the program, not from
    // disk.
    return QStringLiteral(":/faces/face%1.bmp").arg(face);
}

quint16 le16(const QByteArray &bytes, int offset)
{
    // BMP fields are little-endian; offset counts bytes from the start of the file, and the field
    // must fit inside the array.
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 le32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

bool isBlack(const QImage &image, int x, int y)
{
    // Only pure black counts here, and any other colour is treated as background; image() rejects
    // such colours outright.
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

using Group = std::vector<QPoint>;

// Flood fill over black pixels; groups come out in scan order, each one sorted,
// so two groupings of the same pixels can be compared directly.
std::vector<Group> blackGroups(const QImage &image, bool diagonals)
{
    // Indexed [y][x]. A pixel is marked when it is first pushed, so each one enters exactly one
    // group, and only once.
    std::vector<std::vector<bool>> seen(kHeight, std::vector<bool>(kWidth, false));
    std::vector<Group> groups;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (seen[y][x] || !isBlack(image, x, y))
                continue;
            Group group;
            // An explicit stack, so the size of a region does not affect call depth.
            std::vector<QPoint> todo{QPoint(x, y)};
            seen[y][x] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                group.push_back(p);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // With diagonals false, only the four neighbours sharing an edge are
                        // followed; true adds the four corners.
                        if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0))
                            continue;
                        const int nx = p.x() + dx;
                        const int ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight)
                            continue;
                        if (seen[ny][nx] || !isBlack(image, nx, ny))
                            continue;
                        seen[ny][nx] = true;
                        todo.emplace_back(nx, ny);
                    }
                }
            }
            // Sorting by row and then by column makes the group independent of fill order. It also
            // lets pips() read each row's columns in ascending order.
            std::sort(group.begin(), group.end(), [](const QPoint &a, const QPoint &b) {
                return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
            });
            // Groups are pushed in the scan order of their first pixel, so the same pixels grouped
            // by either neighbourhood come out in the same order.
            groups.push_back(group);
        }
    }
    return groups;
}

Pip measure(const Group &group)
{
    // The bounds start past the image on each side, so the first pixel sets all four. A group from
    // blackGroups always holds its seed, so the division below never sees size zero.
    Pip pip{kWidth, -1, kHeight, -1, 0, 0};
    double sumX = 0;
    double sumY = 0;
    for (const QPoint &p : group) {
        pip.left = std::min(pip.left, p.x());
        pip.right = std::max(pip.right, p.x());
        pip.top = std::min(pip.top, p.y());
        pip.bottom = std::max(pip.bottom, p.y());
        sumX += p.x();
        sumY += p.y();
    }
    // A pip spanning rows 64 to 98 symmetrically has centreY 64 + 17 = 81.
    pip.centreX = sumX / group.size();
    pip.centreY = sumY / group.size();
    return pip;
}

bool topThenLeft(const Pip &a, const Pip &b)
{
    // Orders by top row, then by left column, so found and expected pips can be compared element
    // by element.
    return a.top != b.top ? a.top < b.top : a.left < b.left;
}

QByteArray describe(const std::vector<Pip> &pips)
{
    // Builds the failure text that lists both sides when pips() finds a mismatch.
    QByteArray text;
    for (const Pip &p : pips) {
        text += QStringLiteral("[%1-%2 / %3-%4 (%5, %6)] ")
                    .arg(p.left).arg(p.right).arg(p.top).arg(p.bottom)
                    .arg(p.centreX).arg(p.centreY)
                    .toLatin1();
    }
    return text;
}

} // namespace

class TestFaceBitmaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rawFile_data();
    void rawFile();
    void image_data();
    void image();
    void pips_data();
    void pips();

private:
    void addFaceRows();
};

// Rows named "face 1" to "face 6", shared by the three data-driven tests.
void TestFaceBitmaps::addFaceRows()
{
    QTest::addColumn<int>("face");
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("face %d", face) << face;
}

void TestFaceBitmaps::initTestCase()
{
    // The faces reach the game through the core library's resources; fail once, clearly, if they are not linked in.
    for (int face = 1; face <= 6; ++face)
        QVERIFY2(QFile::exists(facePath(face)), qPrintable(facePath(face) + " is not in the resources"));
}

void TestFaceBitmaps::rawFile_data()
{
    addFaceRows();
}

void TestFaceBitmaps::rawFile()
{
    QFETCH(int, face);
    QFile file(facePath(face));
    // QVERIFY2 returns from the test on failure, so nothing below reads from an unopened file.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    // Checking the size first keeps every later offset inside the buffer.
    QCOMPARE(bytes.size(), kFileBytes);

    // File header.
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // The total file size is at offset 2, two reserved words are at 6 and 8, and the pixel data
    // offset at 10 must equal the header length.
    QCOMPARE(le32(bytes, 2), quint32(kFileBytes));
    QCOMPARE(le16(bytes, 6), quint16(0));
    QCOMPARE(le16(bytes, 8), quint16(0));
    QCOMPARE(le32(bytes, 10), quint32(kHeaderBytes));

    // Info header; a positive height means the bottom row is stored first.
    QCOMPARE(le32(bytes, 14), quint32(40));
    // Width at 18 and height at 22 are signed in the BMP layout. Then follow one plane, 24 bits
    // per pixel, no compression, a data size of 168 x 504, and zero resolutions and palette
    // counts.
    QCOMPARE(qint32(le32(bytes, 18)), kWidth);
    QCOMPARE(qint32(le32(bytes, 22)), kHeight);
    QCOMPARE(le16(bytes, 26), quint16(1));
    QCOMPARE(le16(bytes, 28), quint16(24));
    QCOMPARE(le32(bytes, 30), quint32(0));
    QCOMPARE(le32(bytes, 34), quint32(kHeight * kRowBytes));
    QCOMPARE(le32(bytes, 38), quint32(0));
    QCOMPARE(le32(bytes, 42), quint32(0));
    QCOMPARE(le32(bytes, 46), quint32(0));
    QCOMPARE(le32(bytes, 50), quint32(0));

    // Rows are stored bottom up, so stored row 0 is the image's last row; the three bytes after
    // its 501 pixel bytes must be zero.
    for (int row = 0; row < kHeight; ++row) {
        const QByteArray padding = bytes.mid(kHeaderBytes + row * kRowBytes + 3 * kWidth, kRowBytes - 3 * kWidth);
        QVERIFY2(padding == QByteArray(3, '\0'), qPrintable(QStringLiteral("padding of stored row %1").arg(row)));
    }
}

void TestFaceBitmaps::image_data()
{
    addFaceRows();
}

void TestFaceBitmaps::image()
{
    QFETCH(int, face);
    const QImage image(facePath(face));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(kWidth, kHeight));

    int black = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QRgb colour = image.pixel(x, y);
            QVERIFY2(colour == qRgb(0, 0, 0) || colour == qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("colour %1 at (%2, %3)").arg(colour, 8, 16, QLatin1Char('0')).arg(x).arg(y)));
            // Border pixels must all be white.
            const bool edge = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
            QVERIFY2(!(edge && isBlack(image, x, y)), qPrintable(QStringLiteral("black edge at (%1, %2)").arg(x).arg(y)));
            black += isBlack(image, x, y) ? 1 : 0;
        }
    }
    // Each pip has exactly 968 black pixels, so face n has 968 x n; a six has 5808.
    QCOMPARE(black, kPipPixels * face);
}

void TestFaceBitmaps::pips_data()
{
    addFaceRows();
}

void TestFaceBitmaps::pips()
{
    QFETCH(int, face);
    const QImage image(facePath(face));
    QVERIFY(!image.isNull());

    // Each pip must stand alone even across a corner, so both neighbourhoods give the same groups.
    const std::vector<Group> groups = blackGroups(image, true);
    // With corner neighbours, two pips touching at a corner would merge and drop the count below
    // face.
    QCOMPARE(int(groups.size()), face);
    // With edge neighbours only, a pip held together only through a corner would split into extra
    // groups; equality rules out both cases.
    QVERIFY2(groups == blackGroups(image, false), "a pip falls apart without diagonal neighbours");

    std::vector<Pip> found;
    for (const Group &group : groups) {
        const Pip pip = measure(group);
        // Every pip's box is 36 columns by 35 rows, matching kPipBoxWidth and kPipRuns.
        QCOMPARE(pip.right - pip.left + 1, kPipBoxWidth);
        QCOMPARE(pip.bottom - pip.top + 1, int(kPipRuns.size()));

        std::vector<std::vector<int>> columnsByRow(kPipRuns.size());
        // The group's pixels are sorted by row and then by column, so each row's list is ascending
        // and compares directly with the run built below.
        for (const QPoint &p : group)
            columnsByRow[p.y() - pip.top].push_back(p.x() - pip.left);
        for (int row = 0; row < int(kPipRuns.size()); ++row) {
            const int width = kPipRuns[row];
            std::vector<int> run(width);
            for (int i = 0; i < width; ++i)
                run[i] = (kPipBoxWidth - width) / 2 + i;
            QVERIFY2(columnsByRow[row] == run,
                     qPrintable(QStringLiteral("pip at (%1, %2): row %3 of its box is not a centred run of %4")
                                    .arg(pip.left).arg(pip.top).arg(row).arg(width)));
        }

        // The outermost bounds found in the reference table: column 15 to 147 and row 18 to 146.
        QVERIFY(pip.left >= 15 && pip.right <= 147);
        QVERIFY(pip.top >= 18 && pip.bottom <= 146);
        found.push_back(pip);
    }

    std::vector<Pip> expected = kExpectedPips.at(face);
    // Both lists are sorted the same way, so the order of the reference table does not matter.
    std::sort(found.begin(), found.end(), topThenLeft);
    std::sort(expected.begin(), expected.end(), topThenLeft);
    const QByteArray mismatch = "found " + describe(found) + "\nexpected " + describe(expected);
    QVERIFY2(found == expected, mismatch.constData());
}

QTEST_MAIN(TestFaceBitmaps)
#include "tst_facebitmaps.moc"
