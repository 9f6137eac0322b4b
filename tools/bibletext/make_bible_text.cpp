// Writes a full-size synthetic Bible-text file, for measuring the load.
#include "bibletextwriter.h"
#include "syntheticbible.h"

#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    // A wrong argument count exits with 2 and a failed write exits with 1, so scripts can tell the
    // two apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const QList<Pair> pairs = syntheticBible();
    const QByteArray bytes = BibleTextWriter::write(pairs);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves any existing output untouched.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    std::printf("%lld pairs, %lld bytes\n", qlonglong(pairs.size()), qlonglong(bytes.size()));
    return 0;
}
