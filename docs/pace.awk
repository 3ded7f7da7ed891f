# Reads what `journal` prints and tells the pace: when the first thirteen lessons were done, the longest wait for
# something new to buy in the first half hour, the first prestige, the first party completed, the longest stretch
# without earning, and hour by hour the coins held against the price of the next thing bought.
function spent(   side, num) {
    split($0, side, "\" "); split(side[2], num, " ")
    if ($4 ~ /^"prestige/) return words_price()
    return num[1] - num[3]
}
# The price that stands in a button's words ("prestige 10m 10"): a prestige takes the whole wallet with it.
function words_price(   w, n, i, v, best, tok, unit) {
    match($0, /"[^"]*"/); w = substr($0, RSTART + 1, RLENGTH - 2)
    n = split(w, tok, " "); best = 0
    for (i = 1; i <= n; i++) {
        v = tok[i]; unit = substr(v, length(v)); gsub(/,/, "", v)
        if (v !~ /^[0-9.]+[kmbt]?$/) continue
        if (unit ~ /[kmbt]/) v = substr(v, 1, length(v) - 1) * (unit == "k" ? 1e3 : unit == "m" ? 1e6 : unit == "b" ? 1e9 : 1e12)
        else v = v + 0
        if (v > best) best = v
    }
    return best
}
function median(a, n,   i, j, x) {
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
$1 != "journal" { next }
$3 == "record" && $4 == "scenario/FtuePrestigeTeaser" && !teaser { teaser = $2 }
$3 == "longest" { wait = $5; waitFrom = $8 }
$3 == "buy" && $4 ~ /^"prestige/ && !prestige { prestige = $2 }
# A party ends in status 4; when its reward is taken within the second, the next offers (status 0) come first.
$3 == "level" && $4 == "WineryProgressData/Status" && ($5 == 4 || ($5 == 0 && partying)) && !party { party = $2 }
$3 == "level" && $4 == "WineryProgressData/Status" && $5 >= 1 { partying = 1 }
$3 == "buy" { nb++; bt[nb] = $2; bp[nb] = spent(); pending += bp[nb] }
$3 == "wallet" {
    nw++; t[nw] = $2; w[nw] = $4
    if (nw > 1) {
        earned = w[nw] - w[nw - 1] + pending
        if (earned > 0) { if (t[nw - 1] - since > still) { still = t[nw - 1] - since; stillFrom = since }; since = t[nw] }
    } else since = $2
    pending = 0; end = $2
}
END {
    if (end - since > still) { still = end - since; stillFrom = since }
    printf "lessons 1-13 done: %s\n", teaser ? sprintf("%.0f s", teaser) : "not done"
    printf "longest wait for something new to buy in the first 30 min: %s\n", wait ? sprintf("%.0f s (from %.0f)", wait, waitFrom) : "not told"
    printf "first prestige: %s\n", prestige ? sprintf("%.1f min", prestige / 60) : "none"
    printf "first party completed: %s\n", party ? sprintf("%.1f min", party / 60) : "none"
    printf "longest stretch without earning: %.0f s (from %.0f)\n", still, stillFrom
    j = 1
    for (i = 1; i <= nw; i++) {
        while (j <= nb && bt[j] < t[i]) j++
        if (j > nb || bp[j] <= 0) continue
        h = int(t[i] / 3600) + 1; r = w[i] / bp[j]
        cnt[h]++; ratios[h, cnt[h]] = r
        if (r > mx[h]) mx[h] = r
    }
    for (i = 1; i <= nw; i++) { h = int(t[i] / 3600) + 1; last[h] = w[i] }
    for (h = 1; h <= 6; h++) {
        if (!cnt[h]) continue
        delete a; for (k = 1; k <= cnt[h]; k++) a[k] = ratios[h, k]
        printf "hour %d: coins held / price of the next purchase: median %.2g, largest %.2g; coins at its end %.3g\n", h, median(a, cnt[h]), mx[h], last[h]
    }
}
