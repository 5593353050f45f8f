#include <cstring>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Platform/Core/Trace.h"
#include "Tools/PageGallery/PageFixture.h"

PageState::PageState()
    : nLayout(LAYOUT_FULL),
      nContentMode(CONTENT_AUDIO),
      nAutoReturnIndex(0),
      timeClock(2024, 5, 1, 13, 30, 0),
      bUpdateNotice(FALSE),
      bUpdateQuestion(FALSE) {}

const std::vector<PageFixture>& PageFixtures() {
  static const std::vector<PageFixture> all = [] {
    std::vector<PageFixture> list = FullPageFixtures();
    list.insert(list.end(), BarPageFixtures().begin(), BarPageFixtures().end());
    return list;
  }();
  return all;
}

const PageFixture* FindPageFixture(const char* pszName) {
  for (const PageFixture& fixture : PageFixtures())
    if (std::strcmp(fixture.pszName, pszName) == 0) return &fixture;
  return nullptr;
}

PageState MakePageState(const PageFixture& fixture) {
  PageState state;
  fixture.pfnSetUp(state);
  return state;
}

PageState MakePageState(const char* pszName) {
  const PageFixture* pFixture = FindPageFixture(pszName);
  ASSERT(pFixture != nullptr);
  return pFixture ? MakePageState(*pFixture) : PageState();
}

void SetStatus(AudioData& audio, BYTE byCode, const CString& strName) {
  audio.m_byStatusCode = byCode;
  COrvanelDisplayDB::GetStatusText(byCode, audio.m_nCurrentDisc, strName, TRUE, audio.m_strStatusLine1,
                                   audio.m_strStatusLine2);
}

void TextLines(AudioData& audio, LPCTSTR pszLine1, LPCTSTR pszLine2) {
  audio.m_nTextInfoLevel = 2;
  audio.m_strTextLines[0] = pszLine1;
  audio.m_strTextLines[1] = pszLine2;
}
