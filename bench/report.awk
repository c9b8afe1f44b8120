# The table of figures that scripts/bench prints, in Markdown, from lines of
# "function","tag","metric",ms,total,iterations,round (awk -F,). A figure and its floor
# measured in the same round make one ratio; the table gives the median of those ratios
# and their range, which shows how steady the machine was.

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

function row(name, key, floorName, floorKey, limit,    verdict) {
    pairRatios(key, floorKey)
    verdict = !limit ? "none set" : sprintf("≤ %g×: %s", limit, ratioMedian <= limit ? "met" : "**missed**")
    printf "| %s | %.2f | %s | %.2f | %.2f× | %.2f–%.2f× | %s |\n", name, median(key), floorName,
        median(floorKey), ratioMedian, ratioLow, ratioHigh, verdict
}

{
    gsub(/"/, "")
    key = $1 "/" $2
    times[key] = times[key] " " $4
    at[key, $7] = $4
    if ($7 > lastRound) lastRound = $7
}

END {
    printf "Release build, offscreen platform; %s; %s, %d cores. Times are medians over %d rounds\n", date, cpu, cores, rounds
    printf "of Qt Test's median of 5 runs, the floor measured beside its figure in each round; a ratio\n"
    printf "is the median of the rounds' own ratios, with their range. Start-up and torvane-cli: %d launches of each.\n\n", launches

    print "| Figure | Time (ms) | Floor | Floor (ms) | Ratio | Range | Limit |"
    print "| --- | ---: | --- | ---: | ---: | ---: | --- |"
    row("Load, 5,000 parameters", "readParameterTable/5000",
        "read whole file + split lines", "readAllAndSplit/5000", 3)
    row("Load + build editor pages, 5,000 parameters", "loadAndBuild/",
        "build the pages from a table in memory", "buildOnly/", 1.5)
    row("Save Config + Save Program, 5,000 parameters", "saveConfigAndProgram/",
        "durable write of both files (QSaveFile, synced)", "saveFileWrite/", 3)
    row("Save Config + Save Program, 5,000 parameters", "saveConfigAndProgram/",
        "write of both files to the page cache only", "plainWrite/", 0)
    row("Start-up on the template pair, launch to window painted", "bench_startup/",
        "empty QMainWindow", "bench_startup_empty/", 0)
    row("torvane-cli set, 10 values, 2,000 parameters, 1 MiB image, whole process", "cli_set/",
        "cp of the same two files", "cli_copy/", 0)
    pairRatios("saveFileWrite/", "plainWrite/")
    printf "\nWriting the same two files through QSaveFile alone, with no parameter work, takes %.2f ms:\n", median("saveFileWrite/")
    printf "%.1f× the plain write.\n", ratioMedian
    printf "torvane-cli set, launch to exit: %.2f ms, limit 50 ms: %s.\n", median("cli_set/"),
        median("cli_set/") < 50 ? "met" : "**missed**"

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
}
