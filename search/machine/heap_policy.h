// SPDX-License-Identifier: GPL-3.0-or-later
// How a program's heap treats large blocks. A search makes its list of accepted words, and
// the window its pane's text, in a handful of blocks of up to tens of megabytes, which the
// next search frees and makes again. The window, lexivor-cli and the benchmarks all start
// with this policy.
#pragma once

namespace lexivor {

/// Keeps blocks up to 32 MB in the heap and what is freed there for the next use, instead of
/// mapping every large block afresh and handing it back on free: fresh pages are faulted in
/// one at a time, and on a virtual machine that costs more than filling them. The memory a
/// large search used stays with the process for the next one. No effect outside glibc.
void KeepLargeBlocksInHeap();

}  // namespace lexivor
