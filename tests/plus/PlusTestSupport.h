// The document fixture for the plus-object tests: no objects and no plus objects.
#pragma once

#include "DocumentTest.h"
#include "app/CorvinApp.h"

class PlusLibraryTest : public DocumentTest {
protected:
    static int PlusCount() { return theApp.m_docHeader.nPlusObjectCount; }
};

// The built-in heart C03, as the editor ships it.
inline const char* const kHeartDigits =
    "021499998422865133684049455000315009149146079274000461079504149548079726000859079987149999"
    "315950457871684578865499998499998499998211111111111111111111111111111255000255000000255240"
    "255224255240192224255216240255216224248255";
