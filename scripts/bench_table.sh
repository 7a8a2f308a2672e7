#!/usr/bin/env bash
# One Markdown table of every benchmark against its target.
# usage: bench_table.sh <targets file> <Google Benchmark JSON output>...
set -euo pipefail
targets=$1
shift

# A line for each figure of each run: name, measure, value. The time is in milliseconds.
jq -r '.benchmarks[] | select(.run_type == "iteration")
  | (.name | gsub("/(real_time|process_time|manual_time|iterations:[0-9]+)"; "")) as $name
  | if .error_occurred then [$name, "error", .error_message]
    else [$name, "ms", .real_time * {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit]],
      (select(.label != null and .label != "") | [$name, "label", .label]),
      (to_entries[] | select(.value | type == "number")
        | select(.key | IN("family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
            "iterations", "real_time", "cpu_time") | not)
        | [$name, .key, .value])
    end | @tsv' "$@" | awk -F '\t' '
function time(ms) {
  if (ms >= 100) return sprintf("%.0f ms", ms)
  if (ms >= 1) return sprintf("%.3g ms", ms)
  if (ms >= 0.001) return sprintf("%.3g us", ms * 1000)
  return sprintf("%.3g ns", ms * 1e6)
}
function figure(measure, value) { return measure == "ms" ? time(value) : sprintf("%s %.3g", measure, value) }
function matches(pattern, name) {
  return pattern ~ /\*$/ ? index(name, substr(pattern, 1, length(pattern) - 1)) == 1 : pattern == name
}
function row(benchmark, shown, target, result) {
  printf "| %s | %s | %s | %s |\n", benchmark, shown, target, result
  counts[result]++
}
# The worst of the runs that the target names, against it.
function judge(t,    i, name, worst, worstName, n, value, limit, shown, met) {
  n = 0
  for (i = 1; i <= runs; i++) {
    name = order[i]
    if (!matches(pattern[t], name) || !((name, measure[t]) in value_)) continue
    value = value_[name, measure[t]]
    if (n++ == 0 || value > worst) { worst = value; worstName = name }
  }
  if (n == 0) return row(pattern[t], "", target[t], "not run")
  limit = bound[t]
  shown = figure(measure[t], worst)
  if (reference[t] != "") {
    if (!((reference[t], "ms") in value_)) return row(pattern[t], shown, target[t], "not run")
    shown = shown sprintf(", %.3g x", worst / value_[reference[t], "ms"])
    limit *= value_[reference[t], "ms"]
  }
  if (n > 1) shown = shown sprintf(" (worst of %i: %s%s)", n, worstName,
                                   (worstName, "label") in value_ ? " " value_[worstName, "label"] : "")
  met = op[t] == "==" ? worst == limit : worst <= limit
  row(pattern[t], shown, target[t], met ? "met" : "**missed**")
}
FNR == NR {
  if ($0 ~ /^#/ || $0 !~ /[^ ]/) next
  n = split($0, word, / +/)
  targets++
  pattern[targets] = word[1]; measure[targets] = word[2]; op[targets] = word[3]; bound[targets] = word[4]
  reference[targets] = n >= 6 && word[5] == "x" ? word[6] : ""
  target[targets] = (word[2] == "ms" ? "" : word[2] " ") word[3] " " word[4] (reference[targets] != "" ? " x " word[6] : word[2] == "ms" ? " ms" : "")
  next
}
{
  if (!(($1) in seen)) { seen[$1] = 1; order[++runs] = $1 }
  if ($2 == "label") gsub(/\\\\/, "\\", $3)  # as @tsv escaped it
  value_[$1, $2] = $3
}
END {
  print "| Benchmark | Figure | Target | Result |"
  print "|---|---|---|---|"
  for (i = 1; i <= runs; i++) {
    name = order[i]
    if ((name, "error") in value_) { row(name, value_[name, "error"], "", "**failed**"); continue }
    covered = 0
    for (t = 1; t <= targets; t++) {
      if (!matches(pattern[t], name)) continue
      covered = 1
      # A target over many runs is judged once, at the first of them.
      if (!(t in judged)) { judged[t] = 1; judge(t) }
    }
    if (!covered) row(name, time(value_[name, "ms"]), "", "no target")
  }
  for (t = 1; t <= targets; t++) if (!(t in judged)) judge(t)
  printf "\n%i met, %i missed, %i without a target.\n", counts["met"], counts["**missed**"] + counts["not run"] + counts["**failed**"], counts["no target"]
}' "$targets" -
