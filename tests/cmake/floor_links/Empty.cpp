int qx_floor_links_scratch = 0;
