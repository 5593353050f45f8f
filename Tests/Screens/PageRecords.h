// What a page fixture paints, as one short line per copy or text, so that a
// page test is a table of fixture and expected lines:
//   "blt 181 0,34 -> 125,189 130x34"   opaque copy of bitmap 181 from (0,34)
//   "key 221 53,0 -> 277,206 53x73"    copy leaving out the key colour
//   "text 'CH3' 549,272 left h29 FFFFFF clip 549,272 67x29"
// Colours are COLORREF hex (0xBBGGRR). Anything off the screens' text rules
// (font, weight, background mode, clipping) or another key is appended.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Platform/Gdi/Record/GdiRecorder.h"
#include "Tools/PageGallery/PageScene.h"

std::string DescribeRecord(const GdiRecord& record);
// Everything the state paints after the layout's background copy.
std::vector<std::string> PageRecords(CPageScene& scene, const PageState& state);
// The lines that start with one of the prefixes ("blt 148", "text"), in order.
std::vector<std::string> Matching(const std::vector<std::string>& lines, std::initializer_list<const char*> prefixes);
