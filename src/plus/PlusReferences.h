// Objects refer to plus objects by their library index: a plus-object node by its shape
// type (1000 + n) and its further multi-draw objects, an arc by its pattern, other nodes
// and decorated texts by their side patterns and their corner pattern (n + 1, 0 being the
// built-in hook). These functions find the users of a plus object and remove one that is
// not used, renumbering every reference to a later one so it keeps naming the same figure.
#pragma once

// The index of the first object, in array order, that refers to plus object n; -1 none.
int FindPlusObjectUser(int n);

// Removes plus object n (0 <= n < count; anything else does nothing) from the library and
// lowers every reference to a later plus object by one. It does not test use: callers
// remove only plus objects that FindPlusObjectUser reports as unused.
void RemovePlusObject(int n);
