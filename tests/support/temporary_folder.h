#pragma once

#include "platform/io/temporary_folder.h"
