#pragma once
// Questions about the machine: memory, processor class and free disk space.
#include <cstdint>

// Physical memory in MB (capped at the largest int32).
int32_t os_total_memory_mb();
// Free memory plus free swap in MB (capped at the largest int32).
int32_t os_available_memory_mb();
// 0 fast, 1 medium, 2 slow, from the processor's clock rate.
uint8_t os_cpu_class();
// The class of a clock rate in MHz: above 300 fast, 201-300 medium, 200 or less slow.
uint8_t os_cpu_class_of(int mhz);
// Free space usable by the program on the disk holding the folder, in MB, at most 4096; 150 (with
// an error report) when it cannot be found.
int32_t os_free_disk_mb(const char* root_folder);
