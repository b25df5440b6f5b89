// What the program sets up before its window is made, shared by main() and the start
// benchmark so that both start the same way.
#pragma once

namespace lexivor {

/// The application's icon for every window.
void SetUpApplication();

}  // namespace lexivor
