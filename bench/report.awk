# The table of figures that scripts/bench prints, in Markdown, from lines of
# "function","tag","metric",ms,total,iterations,round (awk -F,), and of
# "function","tag","rows",rows,,,round for the benchmarks that build editor rows. A figure
# and its floor measured in the same round make one ratio; the table gives the median of
# those ratios and their range, which shows how steady the machine was.

function sorted(list, v,    n, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) {
            t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
        }
    return n
}

function middle(v, n) { return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }

function median(key,    v, n) {
    n = sorted(times[key], v)
    if (n == 0) {
        print "bench: no figure for " key > "/dev/stderr"
        exit 1
    }
    return middle(v, n)
}

# Sets ratioMedian, ratioLow and ratioHigh over the rounds that measured both keys.
function pairRatios(key, floorKey,    r, list, v, n) {
    list = ""
    for (r = 1; r <= lastRound; ++r)
        if ((key, r) in at && (floorKey, r) in at)
            list = list " " at[key, r] / at[floorKey, r]
    n = sorted(list, v)
    ratioMedian = middle(v, n); ratioLow = v[1]; ratioHigh = v[n]
}

function grouped(n) { return n >= 1000 ? grouped(int(n / 1000)) sprintf(",%03d", n % 1000) : n }

# The rows a benchmark built, or their range if its rounds built different numbers.
function rowsOf(key) {
    if (!(key in rowsLow)) return "—"
    if (rowsLow[key] == rowsHigh[key]) return grouped(rowsLow[key])
    return grouped(rowsLow[key]) "–" grouped(rowsHigh[key])
}

function rowsBuilt(key, floorKey) {
    if (!(key in rowsLow) && !(floorKey in rowsLow)) return "—"
    if (rowsOf(key) == rowsOf(floorKey)) return rowsOf(key)
    return rowsOf(key) " (floor " rowsOf(floorKey) ")"
}

# A figure whose limit is one frame, 16 ms.
function frameRow(name, key,    ms) {
    ms = median(key)
    printf "| %s | %.2f | one frame | 16.00 | %.2f× | — | ≤ 16 ms: %s | %s |\n", name, ms, ms / 16,
        ms <= 16 ? "met" : "**missed**", rowsOf(key)
}

function row(name, key, floorName, floorKey, limit,    verdict) {
    pairRatios(key, floorKey)
    verdict = !limit ? "none set" : sprintf("≤ %g×: %s", limit, ratioMedian <= limit ? "met" : "**missed**")
    printf "| %s | %.2f | %s | %.2f | %.2f× | %.2f–%.2f× | %s | %s |\n", name, median(key), floorName,
        median(floorKey), ratioMedian, ratioLow, ratioHigh, verdict, rowsBuilt(key, floorKey)
}

# The image format rows are tagged "<format>:<file bytes>"; their throughput comes from it.
function formatRow(format,    bytes, readKey, writeKey, readMs, writeMs) {
    bytes = fileBytes[format]
    readKey = "readImage/" format ":" bytes
    writeKey = "writeImage/" format ":" bytes
    readMs = median(readKey)
    writeMs = median(writeKey)
    printf "| %s | %.1f | %.1f | %.0f | %.0f | %.1f | %.0f |\n", formatNames[format], bytes / 1e6,
        readMs, bytes / readMs / 1000, imageBytes / readMs / 1000, writeMs, bytes / writeMs / 1000
    return bytes / readMs / 1000
}

{
    gsub(/"/, "")
    if ($1 == "readImage" || $1 == "writeImage") {
        split($2, tag, ":")
        fileBytes[tag[1]] = tag[2]
    }
    key = $1 "/" $2
    if ($3 == "rows") {
        if (!(key in rowsLow) || $4 + 0 < rowsLow[key]) rowsLow[key] = $4 + 0
        if (!(key in rowsHigh) || $4 + 0 > rowsHigh[key]) rowsHigh[key] = $4 + 0
        next
    }
    times[key] = times[key] " " $4
    at[key, $7] = $4
    if ($7 > lastRound) lastRound = $7
}

END {
    printf "Release build, offscreen platform; %s; %s, %d cores. Times are medians over %d rounds\n", date, cpu, cores, rounds
    printf "of Qt Test's median of 5 runs, the floor measured beside its figure in each round; a ratio\n"
    printf "is the median of the rounds' own ratios, with their range. Start-up and torvane-cli: %d launches of each.\n\n", launches

    print "| Figure | Time (ms) | Floor | Floor (ms) | Ratio | Range | Limit | Rows built |"
    print "| --- | ---: | --- | ---: | ---: | ---: | --- | ---: |"
    row("Load, 5,000 parameters", "readParameterTable/5000",
        "read whole file + split lines", "readAllAndSplit/5000", 3)
    row("Open a pair of 2,000 shown parameters: load, model, pages shown", "openPair/",
        "build the same pages from a model in memory", "buildOnly/", 1.5)
    row("Close those pages, as the next pair's load does", "closeShown/",
        "build the same pages from a model in memory", "buildOnly/", 1)
    frameRow("One keystroke in the search field over those rows, laid out and painted", "searchKeystroke/")
    frameRow("A keystroke in the search field and Enter to the first match, over those rows", "searchAndEnter/")
    frameRow("A keystroke in a field of those rows, every value unlike the image's: its findings checked again", "fieldKeystroke/findings list closed")
    frameRow("The same keystroke with the findings list open, filled again", "fieldKeystroke/findings list open")
    frameRow("Switch from those pages to the table of the 2,000 parameters, with a reference", "switchToTable/")
    slowest = ""
    for (key in times)
        if (key ~ /^sortTable\// && (slowest == "" || median(key) > median(slowest)))
            slowest = key
    slowestName = slowest
    sub(/^sortTable\//, "", slowestName)
    frameRow("Sort that table by its slowest column (" slowestName ")", slowest)
    frameRow("One keystroke in the search field over that table, laid out and painted", "tableSearchKeystroke/")
    row("Save Config + Save Program, 2,000 shown parameters", "saveConfigAndProgram/",
        "durable write of both files (QSaveFile, synced)", "saveFileWrite/", 3)
    row("Save Config + Save Program, 2,000 shown parameters", "saveConfigAndProgram/",
        "write of both files to the page cache only", "plainWrite/", 0)
    row("Check of a pair, 2,000 parameters, clean", "checkPair/clean",
        "load of the pair (loadPair)", "loadPair/", 0.1)
    row("Check of a pair, 2,000 parameters, every value unlike the image's", "checkPair/erased",
        "load of the pair (loadPair)", "loadPair/", 0)
    row("Start-up on the template pair, launch to window painted", "bench_startup/",
        "the same window bare: its form shown, no project", "bench_startup_empty/", 1.2)
    row("torvane-cli set, 10 values, 2,000 parameters, 1 MiB image, whole process", "cli_set/",
        "cp of the same two files", "cli_copy/", 0)
    pairRatios("saveFileWrite/", "plainWrite/")
    printf "\nWriting the same two files through QSaveFile alone, with no parameter work, takes %.2f ms:\n", median("saveFileWrite/")
    printf "%.1f× the plain write.\n", ratioMedian
    printf "torvane-cli set, launch to exit: %.2f ms, limit 50 ms: %s.\n", median("cli_set/"),
        median("cli_set/") < 50 ? "met" : "**missed**"
    printf "Load and check of the largest parameter file read (65,536 parameters, 64 MiB): %.0f ms (reading it whole: %.0f ms), limit 10,000 ms: %s.\n",
        median("loadAndCheck/"), median("readAll/"), median("loadAndCheck/") < 10000 ? "met" : "**missed**"

    print "\n| Parameters | Load (ms) | µs per parameter | Floor (ms) | Ratio | Range |"
    print "| ---: | ---: | ---: | ---: | ---: | ---: |"
    split("500 5000 50000", counts, " ")
    for (i = 1; i <= 3; ++i) {
        key = "readParameterTable/" counts[i]
        pairRatios(key, "readAllAndSplit/" counts[i])
        printf "| %s | %.2f | %.2f | %.2f | %.2f× | %.2f–%.2f× |\n", grouped(counts[i]), median(key),
            1000 * median(key) / counts[i], median("readAllAndSplit/" counts[i]), ratioMedian,
            ratioLow, ratioHigh
    }

    print "\n| Checksum | Time (ms) | Throughput |"
    print "| --- | ---: | ---: |"
    printf "| crc16 over 16 MiB of pseudo-random bytes | %.2f | %.0f MB/s |\n", median("crc16/"),
        16 * 1048576 / median("crc16/") / 1000

    imageBytes = 8 * 1048576
    formatNames["bin"] = "flat binary"
    formatNames["hex"] = "Intel HEX"
    formatNames["srec"] = "S-record (S3)"
    print "\nAn 8 MiB image at 0x08000000, 16 data bytes a record; a read is the file from disk and its"
    print "parsing, a write the formatting and a plain write to disk. MB/s are 10^6 bytes a second.\n"
    print "| Format | File (MB) | Read (ms) | Read, MB/s of file | Read, MB/s of image | Write (ms) | Write, MB/s of file |"
    print "| --- | ---: | ---: | ---: | ---: | ---: | ---: |"
    formatRow("bin")
    hexRead = formatRow("hex")
    formatRow("srec")
    printf "\nIntel HEX read: %.0f MB/s of file, limit ≥ 100 MB/s: %s\n", hexRead,
        (hexRead >= 100 ? "met" : "**missed**")
}
