// The sample document written into the application's tables (which must be allocated).
#pragma once

namespace sample {

// Fills the document header and the object table with the sample objects; zoom and grid
// mode as given (1.0 and -1 for the usual view).
void MakeSampleDocument(float zoom, int grid);

} // namespace sample
