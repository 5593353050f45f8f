// The bytes and times of the firmware download protocol that both ends must
// agree on: the start command, the frame markers and lengths, the block size,
// the acknowledgement byte and how long the head unit waits for it. The
// module simulator includes this header too, so that its answers (a late one
// above all, which is late only against these waits) follow the head unit's;
// each end computes its CRCs and cuts its frames on its own, so that a fault
// on either side still shows end to end.
#pragma once

#include "Platform/Core/WinTypes.h"

// The start command: a link message of its own id and two zero bytes. Every
// other frame of the download goes out unstuffed.
constexpr DWORD MSG_HOST_FW_UPDATE = 0x1002;

// Every frame opens and closes with these and is followed by its own CRC,
// low byte first.
constexpr BYTE DOWNLOAD_FRAME_START = 0x02;
constexpr BYTE DOWNLOAD_FRAME_END = 0x03;
constexpr int DOWNLOAD_CRC_BYTES = 2;

// The size frame: the start, the file size in four bytes, the end. A larger
// file cannot be announced and is never sent.
constexpr int DOWNLOAD_SIZE_FRAME_BYTES = 6;
constexpr DWORD DOWNLOAD_MAX_FILE_BYTES = 0xFFFFFFFFu;
// A data frame: the start and the block's length in two bytes, then the
// block and the end.
constexpr int DOWNLOAD_DATA_HEADER_BYTES = 3;
constexpr DWORD DOWNLOAD_BLOCK_BYTES = 256;
// The file-CRC frame: the start, its tag, the file's CRC in two bytes, the end.
constexpr int DOWNLOAD_CHECKSUM_FRAME_BYTES = 5;
constexpr BYTE DOWNLOAD_CHECKSUM_TAG = 0x01;

// The module's answer to each frame it accepts.
constexpr BYTE DOWNLOAD_ACK = 0x55;

// How long the head unit waits for the answer to each kind of frame before
// it sends the frame again.
constexpr DWORD DOWNLOAD_SIZE_WAIT_MS = 300;
constexpr DWORD DOWNLOAD_BLOCK_WAIT_MS = 10000;
constexpr DWORD DOWNLOAD_CHECKSUM_WAIT_MS = 500;
