#pragma once

// Teaches assistive tools what the window's own kinds of control are: the
// option buttons as one group of radio buttons whose actions answer as a
// click does, and the progress bars as bars with a value.
void installAccessibility();
