#pragma once

// Every element class.

#include "dicom/elements/binary.h"
#include "dicom/elements/date_time.h"
#include "dicom/elements/numbers.h"
#include "dicom/elements/person_name.h"
#include "dicom/elements/sequence.h"
#include "dicom/elements/single_text.h"
#include "dicom/elements/text_list.h"
