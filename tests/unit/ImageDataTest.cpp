/*
 * Hands thirteen bytes of plain text to the image loader as PNG, JPEG and BMP in turn, and checks
 * that it fails without a valid image or a shown log line.
 */
#include <gtest/gtest.h>
#include <wx/image.h>

#include "LogRecorder.h"
#include "formats/ImageDataBlock.h"
#include "model/ImageData.h"

TEST(ImageData, UndecodableBytesLoadNoImageAndLeaveWxsLogQuiet)
{
    for (int type : {klImageData::kPng, klImageData::kJpeg, klImageData::kBmp}) {
        klImageDataBlock block;
        block.type = type;
        block.bytes = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
        klImageData data;
        data.FromBlock(block);
        klLogRecorder log;
        wxImage image;
        EXPECT_FALSE(data.Load(image)) << type;
        EXPECT_FALSE(image.IsOk()) << type;
        // The first line is read only if the check fails, so not from an empty list.
        EXPECT_TRUE(log.GetShown().empty()) << type << ": " << log.GetShown()[0];
    }
}
