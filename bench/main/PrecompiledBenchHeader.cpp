// Holds nothing of its own: its objects precompile the benchmark library's
// header, which the benchmarks reuse.
