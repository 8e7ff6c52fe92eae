// A fresh, empty document for the plus-object tests: the application's tables allocated,
// no objects and no plus objects.
#pragma once

#include "TestSupport.h"
#include "app/CorvinApp.h"

class PlusLibraryTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ASSERT_TRUE(theApp.AllocDocumentArrays());
        theApp.m_docHeader.nObjectCount = 0;
        theApp.m_docHeader.nPlusObjectCount = 0;
    }

    static PlusObject& Plus(int n) { return theApp.m_pPlusObjects[n]; }
    static int PlusCount() { return theApp.m_docHeader.nPlusObjectCount; }
};

// The built-in heart C03, as the editor ships it.
inline const char* const kHeartDigits =
    "021499998422865133684049455000315009149146079274000461079504149548079726000859079987149999"
    "315950457871684578865499998499998499998211111111111111111111111111111255000255000000255240"
    "255224255240192224255216240255216224248255";
